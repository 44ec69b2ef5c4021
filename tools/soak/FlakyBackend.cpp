#include <ostream>

#include "soak/Deeds.h"
#include "soak/Faults.h"
#include "soak/Kinds.h"
#include "support/OnlinePlayer.h"

namespace soak {
namespace {

using device::Fate;
using namespace game;

constexpr int kSteps = 600, kShortSteps = 300;
constexpr engine::Millis kLongestWaitAndAnswer = 15s;

/// One player's long life with a backend that fails a third of the time. Whatever is under way, the device must at
/// every moment hold exactly what the player is due.
class FlakyBackend {
public:
  explicit FlakyBackend(std::uint64_t seed)
      : random_(seed), server_({.passwordCost = backend::kLowestPasswordCost, .seed = seed}), player_(server_, seed) {
    player_.phone.alerts.alwaysAnswer(0);
    player_.phone.http.fateOf = [this](const auto&) { return isWell_ ? Fate() : drawFate(); };
    books_.due = Progress::onDevice(player_.db());
  }

  void run(int steps, std::ostream& report) {
    finishFirstRun();
    for (int step = 1; step <= steps; ++step) {
      takeStep();
      Progress::onDevice(player_.db()).requireToBe(books_.due, "The device after step " + std::to_string(step));
    }
    report << faults_ << " of " << player_.phone.http.requests.size() << " answers spoilt, " << launches_ << " crashes";
    recoverAndCompare();
  }

private:
  Fate drawFate() {
    if (random_.between(1, 3) > 1) return {};
    ++faults_;
    // Some of the delays outlast the time-out.
    return anyFault(random_, 9000ms);
  }

  void finishFirstRun() {
    while (player_.db().dbSettings.isFirstTimeRun) {
      player_.sync();
      player_.wait(kLongestWaitAndAnswer);
    }
  }

  void takeStep() {
    const int roll = random_.between(1, 100);
    auto& loginUser = player_.run->loginUser;
    if (roll <= 55) return deeds().doAny(loginUser ? &*loginUser : nullptr);
    if (roll <= 65) return player_.online().pusher.pushChanges();
    if (roll <= 70) return player_.online().community.getHighScores(player_.run->scope, [](const auto&) {});
    if (roll <= 75) return resume();
    if (roll <= 80) return crashAndStart();
    player_.wait(50ms * random_.between(1, 60));
  }

  /// The player goes on with the old record while the sync runs.
  void resume() {
    auto& run = *player_.run;
    run.online.sync.synchronize(run.online.defaultLogin(), run.scope, [&run](const std::optional<UserRecord>& user) {
      if (user) run.loginUser = user;
    });
  }

  /// Now and then without a network, and so without a sync.
  void crashAndStart() {
    ++launches_;
    player_.relaunch();
    if (random_.between(1, 5) > 1) player_.sync();
  }

  void recoverAndCompare() {
    isWell_ = true;
    player_.wait(kLongestWaitAndAnswer);
    // Experience and pal points alone would wait in the journal.
    do deeds().earnCoins();
    while (!getAllOperations(player_.db()).isWorthSending());
    require(player_.sync(), "The sync with a backend that is well again did not end.");

    const auto scores = player_.resultOf<std::vector<HighScore>>(
        [&](const auto& owner, auto onResult) { player_.online().community.getHighScores(owner, onResult); });
    Progress::onDevice(player_.db()).requireToBe(books_.due, "The device in the end");
    Progress::onBackend(player_.record(), scores.value().response.value()).requireToBe(books_.due, "The backend");
    require(journalOf(player_.db()).empty(), "The journal still holds rows.");
  }

  Deeds deeds() { return {player_.db(), player_.online(), books_, random_}; }

  engine::Random random_;
  backend::Server server_;
  OnlinePlayer player_;
  Books books_;
  bool isWell_ = false;
  int faults_ = 0;
  int launches_ = 0;
};

}  // namespace

void soakFlakyBackend(const Run& run) {
  FlakyBackend(run.seed).run(run.isShort ? kShortSteps : kSteps, run.report);
}

}  // namespace soak
