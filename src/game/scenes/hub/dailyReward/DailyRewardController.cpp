/*
 * Finds the first unclaimed reward, shows the card for it, then claims it locally and reports it
 * to the backend, all while the scene is being created.
 */
#include "game/scenes/hub/dailyReward/DailyRewardController.h"

#include <algorithm>

#include "game/db/DbManager.h"
#include "game/online/ParseHelper.h"
#include "game/rules/GameClock.h"
#include "game/scenes/hub/dailyReward/DailyRewardModel.h"
#include "game/scenes/hub/dailyReward/DailyRewardView.h"
#include "game/ui/Ui.h"

namespace game {

void DailyRewardController::createScene() {
  announce();
  const auto allRewards = getAllDailyRewards(db);
  const auto today = std::ranges::find(allRewards, false, &DailyRewardRecord::claimed);
  if (today == allRewards.end()) return hide();
  // The table's order gives the day: with three rewards claimed, the iterator is at index 3 and
  // the day is 4.
  const int day = static_cast<int>(today - allRewards.begin()) + 1;

  // The view gets the list as read before the claim, so today's slot still counts as unclaimed and
  // gets its stamping.
  auto& view = add<DailyRewardView>(i18n, allRewards, day);
  answerWith(*view.closeBtn, [this] { hide(engine::Effect::crossFade, 300ms); });

  // Saved together, or a crash in between would let the next sync take the reward away.
  Transaction transaction(db);
  // The backend hears only of a claim that succeeded locally.
  if (claimReward(db, *today, game.clock.getTime())) {
    game.backend.user.claimDailyReward(today->reward, today->value, day);
  }
  transaction.commit();
  ui.frameGroup.refreshResources();
}

void DailyRewardController::enterScene() {
  ui.frameGroup.showFrameGroup(false, false);
}

}  // namespace game
