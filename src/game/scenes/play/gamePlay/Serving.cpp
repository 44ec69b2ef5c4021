#include "game/scenes/play/gamePlay/Serving.h"

#include "game/scenes/play/gamePlay/Bosses.h"
#include "game/scenes/play/gamePlay/Interruptions.h"
#include "game/scenes/play/gamePlay/Shop.h"
#include "game/ui/Ui.h"

namespace game {
namespace {

constexpr int kFirstComboShown = 3;

/// From where a combo broke to where that is stamped. Over the dustbin the stamp stands above the penalty that rises
/// 50 units left of it, so that the amount charged stays legible.
constexpr Vec2 kAboveCustomer{0, -60};
constexpr Vec2 kBesideDustbin{-15, -68};

void breakCombo(PlayDay& day, Vec2 stampPosition) {
  if (day.state.combo == 0) return;
  resetCombo(day);
  day.state.treasureParams.hasComboBreak = true;
  day.view.showComboBreakText(stampPosition);
  if (day.state.boss) onBossComboBreak(day);
}

/// The combo breaks unless another dish is served before its cool-down runs out.
void startCoolDown(PlayDay& day, Vec2 board) {
  Countdown& coolDown = day.state.comboCoolDown;
  coolDown.left = coolDownFor(day.state.combo);
  day.view.showCoolDownBar(coolDown.left, board + Vec2{0, 43});
  day.countDown(
      coolDown, [&day](Millis left) { day.view.showCoolDown(left); },
      [&day, board] {
        day.view.removeComboBar();
        breakCombo(day, board);
      });
}

void onMissionComplete(PlayDay& day) {
  if (std::exchange(day.state.missionComplete, true) || day.state.isTutMode || day.state.normalGameEnd) return;
  day.view.showSlidingText("targetcompletebonustime");
  startBonusTime(day);
  resetCombo(day);
}

}  // namespace

void onSushiServed(PlayDay& day, FriendController& customer, int price) {
  DayState& state = day.state;
  if (state.isTutMode) {
    day.game.ui.tutorial.hideSensei();
    resumeDay(day);
  }
  scoreDish(state, price, day.table.getTotalIngredients());

  startCoolDown(day, day.table.view.board->localToContent());
  if (state.combo >= kFirstComboShown) day.view.showComboText(state.combo, customer.position());
  day.view.showScore(state.score);
  if (isTargetMet(state)) onMissionComplete(day);

  // With the boss's last dish the fight is won, and neither bar may run out on it.
  if (customer.boss && customer.orders().size() == 1) {
    stopBossTime(day);
    resetCombo(day);
  }
}

void onCustomerEmotion(PlayDay& day, FriendController& customer, Emotion emotion) {
  if (emotion == Emotion::angry) breakCombo(day, customer.localToContent() + kAboveCustomer);
}

void onServeMistake(PlayDay& day, const DisplayObject& target) {
  const bool isDustbin = &target == day.table.view.dustbin.get();
  breakCombo(day, target.localToContent() + (isDustbin ? kBesideDustbin : kAboveCustomer));
  day.refreshBank();
}

void onIngredientTouched(PlayDay& day, IngredientContainer& container) {
  day.state.isUserSushi = container.ingredientData()->supply != Supply::helper;
  if (container.isEmpty()) offerRefill(day, container);
}

void resetCombo(PlayDay& day) {
  day.state.comboCoolDown.clear();
  day.view.removeComboBar();
  day.state.combo = 0;
}

}  // namespace game
