#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/config/Edition.h"
#include "game/db/Records.h"
#include "game/scenes/play/view/CountDownTimer.h"
#include "game/scenes/play/view/DrainingBar.h"

namespace game {

class DecoMapper;
class I18n;
struct Ui;

/// What a day's screen is built from.
struct DayScenery {
  Edition edition = Edition::World;
  RegionRecord subRegion;
  /// Those in use in the stage's country.
  std::vector<DecorationRecord> decorations;
  std::optional<DecorationRecord> mascot;
  double requiredScore = 0;
  /// In seconds.
  int totalOperationTime = 0;
  /// For the clouds and birds.
  std::uint64_t seed = 0;
};

/// Draws the restaurant and the day's counters, and plays the day's short animations. It decides nothing. Whatever is
/// added to it stands over what it has drawn so far. The actions that it is given are dropped with it.
class GamePlayView : public engine::Fluent<GamePlayView, Group> {
public:
  using Action = std::function<void()>;

  /// Everything that it shows and plays runs on the day's clock.
  GamePlayView(engine::Stage& stage, const I18n& i18n, Ui& ui, const DayScenery& scenery, engine::TimerManager& clock);

  /// Between the counter and the mascot.
  Ref<Group> customerGroup;
  Ref<Button> pauseBtn;
  Ref<Text> bankText, diamondText;
  Ref<ProgressBar> dailyTargetBar;
  Ref<CountDownTimer> countDownTimer;
  /// These two exist only while they are shown.
  Ref<DrainingBar> comboBar, specialBossTimerBar;

  /// Fills the target bar, and writes the score and the goal on it: "120/3000".
  void showScore(double score);

  /// Replaces any combo bar by a full one.
  void showCoolDownBar(Millis goal, Vec2 position);
  /// What is left of the combo's cool-down.
  void showCoolDown(Millis left);
  void removeComboBar() { comboBar.remove(); }

  /// Replaces any boss time bar by a full one.
  void drawSpecialBossBar(Millis goal);
  /// What is left of the fight's time.
  void showBossTimeLeft(Millis left);
  void removeSpecialBossTimerBar() { specialBossTimerBar.remove(); }

  void animateCustomerPayment(int pay, int tip, double x);
  void showComboText(int combo, Vec2 position);
  void showComboBreakText(Vec2 position);
  void showBossWarning();
  /// Takes a text key or a finished text. The action runs when it has slid out.
  void showSlidingText(std::string_view message, Action then = {});

  /// A boss's introduction ends with "go", at which its time bar starts and `startOrder` runs.
  void showNormalBossMessage(int orders, Action startOrder);
  void showWeeklyBossMessage(int orders, Action startOrder);
  void showSpecialBossMessage(int orders, Action startOrder);

private:
  void addMascot(const DecoMapper& mapper, std::string storeImg);
  void addTargetBar(double goal);
  void writeScore(double score);
  void addClock(int seconds);
  Text& addCounter(std::string_view icon, double left, double width);

  void slide(std::string text, Action then, bool isThroughPauses);
  void introduceBoss(std::vector<std::string> messages, Action onGo);
  void showGo(Action onGrown);

  const I18n& i18n_;
  Ui& ui_;
  ImageSheet gameUi_, tableItem_;
  /// The banner on the screen, which stays in front of what comes after it.
  Ref<Group> slidingText_;
};

}  // namespace game
