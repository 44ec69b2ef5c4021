#include <spawn.h>
#include <sys/wait.h>

#include <iostream>
#include <string>

#include "Desktop.h"
#include "bench/Benchmarks.h"
#include "bench/Measure.h"
#include "game/app/Game.h"
#include "game/scenes/SceneNames.h"
#include "game/scenes/Services.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

/// A start that has not reached the hub by then has failed.
constexpr auto kPatience = std::chrono::seconds(120);

/// Starts this program again as the game, and waits until it has reached the hub. The time is taken from the moment
/// before the start, on a clock that every process shares.
bool startTheGame(bool reports) {
  const std::string start = std::to_string(Clock::now().time_since_epoch().count());
  const char* arguments[] = {"tamberlo-bench", kStartArgument, start.c_str(), reports ? "report" : "quiet", nullptr};
  pid_t child = 0;
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the spawn takes the words as it does in C, and keeps them.
  if (::posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
    return false;
  }
  int status = 1;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool startUp() {
  // The first start makes the saved game and the account; the second is the one that a player waits for every day.
  if (startTheGame(false) && startTheGame(true)) return true;
  std::cerr << "The game did not reach the hub.\n";
  return false;
}

int playUntilTheHub(const char* startTicks, bool reports) {
  const Clock::time_point start{Clock::duration(std::stoll(startTicks))};
  bool isAtHub = false;
  game::playOnDesktop([&](game::Game& game) {
    const auto& scenes = game.services().scenes;
    // The hub is built once it is the current screen; its fade-in of 600 ms follows.
    isAtHub = scenes.currentName() == game::scene::mainMenuController;
    if (isAtHub && reports) report("start_to_hub_ms", engine::Millis(Clock::now() - start).count());
    return !isAtHub && Clock::now() - start < kPatience;
  });
  return isAtHub ? 0 : 1;
}

}  // namespace bench
