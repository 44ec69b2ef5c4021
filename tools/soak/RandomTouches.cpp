#include <ostream>
#include <set>

#include "game/db/Ledger.h"
#include "game/ui/Ui.h"
#include "soak/Faults.h"
#include "soak/Kinds.h"
#include "support/game/Belongings.h"
#include "support/game/HubSteps.h"
#include "support/game/Player.h"

namespace soak {
namespace {

using device::Fate;
using namespace game;

constexpr engine::Millis kLength = 10min, kShortLength = 40s;
/// How often the way back to the hub is tried, in game time.
constexpr engine::Millis kCheckEvery = 2min;
/// Enough for the rest of the tutorial, a day, and any dialog that waits for the network.
constexpr engine::Millis kWayHomeLimit = 15min;

/// The controls that leave a dialog or a screen, in the order in which a player who wants the hub would try them.
constexpr const char* kWaysOut[] = {"homeBtn", "nextBtn", "closeBtn", "backBtn", "okBtn", "continueBtn", "enterBtn"};

/// Counts the game's time in frames, which neither suspends nor restarts disturb.
struct CountingRig : GameRig {
  using GameRig::GameRig;

  void step() override {
    ++frames;
    GameRig::step();
  }
  engine::Millis played() const { return frames * engine::Stage::kFrame; }

  long frames = 0;
};

/// A player who touches anything, anywhere, at any time: taps, drags, the back key, suspends, a clock that jumps and a
/// network that comes and goes. Now and then the player wants the hub, and must be able to get there.
class RandomTouches {
public:
  explicit RandomTouches(std::uint64_t seed) : random_(seed), rig_({.seed = seed}), isAdvanced_(seed % 2 == 0) {
    answerQuestionsAtRandom();
    rig_.phone.http.fateOf = [this](const auto&) { return fateOf(); };
  }

  void run(engine::Millis length, std::ostream& report) {
    startGame();
    engine::Millis nextCheck = kCheckEvery;
    while (rig_.played() < length) {
      act();
      visited_.insert(rig_.scenes().overlay() ? rig_.scenes().overlayName() : rig_.scenes().currentName());
      if (rig_.phone.system.exitRequested) restart();
      if (rig_.played() < nextCheck) continue;
      nextCheck += kCheckEvery;
      goHome();
    }
    goHome();
    report << (isAdvanced_ ? "advanced save, " : "new save, ") << actions_ << " actions, " << restarts_ << " restarts, "
           << walksHome_ << " walks home, " << visited_.size() << " screens and dialogs seen";
  }

private:
  void startGame() {
    if (!isAdvanced_) return rig_.launchToDoors();
    rig_.launchToHub();
    clearStages(rig_, 1, 12);
    setBalance(rig_, Currency::Coin, 200000);
    setBalance(rig_, Currency::Diamond, 300);
    fillFridge(rig_, 8);
    // The hub shows the progress at the next start.
    rig_.quit();
    rig_.launchToDoors();
  }

  /// One action, or a pause.
  void act() {
    const int roll = random_.between(1, 100);
    ++actions_;
    if (roll <= 45) {
      tapSomething();
    } else if (roll <= 60) {
      rig_.drag(anywhere(), anywhere(), 1ms * random_.between(100, 900));
    } else if (roll <= 68) {
      rig_.pressBackKey();
      rig_.step();
    } else if (roll <= 71) {
      rig_.goAway(1s * random_.between(1, 9 * 3600));
    } else if (roll <= 73) {
      // The player sets the clock, either way.
      rig_.phone.system.advance(1min * random_.between(-3 * 24 * 60, 3 * 24 * 60));
      rig_.step();
    } else if (roll <= 76) {
      network_ = static_cast<Network>(random_.between(0, 2));
      rig_.phone.http.online = network_ != Network::off;
      rig_.step();
    } else {
      rig_.wait(10ms * random_.between(2, 150));
    }
  }

  /// Mostly what takes input, sometimes any point, as a player who misses does.
  void tapSomething() {
    std::vector<engine::DisplayObject*> targets;
    for (auto* object : rig_.shown()) {
      if (object->listensToInput()) targets.push_back(object);
    }
    if (targets.empty() || random_.between(1, 4) == 1) return rig_.tap(anywhere());
    rig_.tap(*random_.pick(targets));
  }

  engine::Vec2 anywhere() {
    const engine::Box visible = rig_.stage().screen.visible();
    return {random_.uniform(visible.left, visible.right), random_.uniform(visible.top, visible.bottom)};
  }

  /// Any button of any alert, and any answer to the social network's sheets.
  void answerQuestionsAtRandom() {
    rig_.phone.alerts.responder = [this](const device::Alert& alert) {
      return random_.between(0, std::max(0, static_cast<int>(alert.buttons.size()) - 1));
    };
    rig_.phone.socialSheets.names.responder = [this](const auto&) {
      return std::optional<std::optional<std::string>>(
          random_.between(1, 3) == 1 ? std::nullopt : std::optional<std::string>("Soak Player"));
    };
  }

  Fate fateOf() {
    if (network_ == Network::well || random_.between(1, 3) > 1) return {};
    return anyFault(random_, 20s);
  }

  /// The player ended the game at the hub's question, and starts it again.
  void restart() {
    ++restarts_;
    rig_.phone.system.exitRequested = false;
    rig_.quit();
    rig_.launchToDoors();
  }

  /// With a network that works, the player follows the tutorial where it leads, answers the day's dialogs, and leaves
  /// whatever else is in front by its own controls or the back key, until the hub stands there.
  void goHome() {
    ++walksHome_;
    network_ = Network::well;
    rig_.phone.http.online = true;
    const engine::Millis start = rig_.played();
    // A dialog that the hub opens over itself, such as the offer of a lesson, is part of it.
    while (rig_.scenes().isChanging() || rig_.scenes().currentName() != scene::mainMenuController) {
      if (rig_.played() - start >= kWayHomeLimit) failToGoHome();
      if (rig_.phone.system.exitRequested) restart();
      if (!rig_.scenes().isChanging()) leaveWhatIsInFront();
      rig_.wait(700ms);
    }
  }

  [[noreturn]] void failToGoHome() {
    std::string shown;
    for (const auto& text : rig_.texts()) shown += " \"" + text + "\"";
    require(false, "No way back to the hub from " + rig_.scenes().currentName() + " " + rig_.scenes().overlayName() +
                       ", with the tutorial at \"" + rig_.game().ui.tutorial.currentKey() +
                       "\" and these texts:" + shown);
    std::abort();
  }

  void leaveWhatIsInFront() {
    if (player_.followTutorial() || player_.answerDialog()) return;
    // The offer of a continue has no way to decline it but to let it run out, and paying for every one that the
    // diamonds allow would keep a lost day going for long.
    if (rig_.isAt(scene::continueController)) return;
    // The tutorial's day has no way out but its end.
    if (rig_.isAt(scene::gamePlayController) && rig_.game().ui.tutorial.canRunTut()) return player_.playDay();
    // A prize goes away with a tap anywhere.
    if (rig_.shows("reward")) return rig_.tap(rig_.stage().screen.center());
    for (const char* name : kWaysOut) {
      if (rig_.shows(name)) return rig_.tapObject(name);
    }
    rig_.pressBackKey();
  }

  enum class Network { well, flaky, off };

  engine::Random random_;
  CountingRig rig_;
  Player player_{rig_, {.pace = 300ms, .seed = 1}};
  const bool isAdvanced_;
  Network network_ = Network::well;
  int actions_ = 0, restarts_ = 0, walksHome_ = 0;
  std::set<std::string> visited_;
};

}  // namespace

/// The short run tries a new save and an advanced one.
void soakRandomTouches(const Run& run) {
  if (!run.isShort) return RandomTouches(run.seed).run(kLength, run.report);
  for (const std::uint64_t seed : {run.seed, run.seed + 1}) {
    RandomTouches(seed).run(kShortLength, run.report);
    run.report << "; ";
  }
}

}  // namespace soak
