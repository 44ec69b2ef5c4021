/*
 * Connects the booster view to the player's diamonds. The boosters on offer are passed to the
 * view, which makes one card for each in the same order, so an index names both. A purchase is
 * stored in state.useBooster, and the start button closes the dialog with or without one.
 */
#include "game/scenes/play/dialogs/InGameBoosterController.h"

#include "game/datatables/DataTables.h"
#include "game/db/DbManager.h"
#include "game/db/Ledger.h"
#include "game/rules/Format.h"
#include "game/scenes/SceneState.h"

namespace game {
namespace {

constexpr int kFirstStageWithBossBooster = 5;

}  // namespace

void InGameBoosterController::createScene() {
  announce();
  const auto boosters = boostersOnOffer();
  view_ = add<InGameBoosterView>(i18n, boosters);
  for (std::size_t card = 0; card < boosters.size(); ++card) {
    // The booster is copied into the handler, since the local list is gone once createScene
    // returns.
    view_->cards[card].group->onTap([this, booster = boosters[card], card] { select(booster, card); });
  }
  answerWith(*view_->startBtn, [this] {
    view_->hidePanel();
    // The wait leaves the panel time to fly out before the dialog goes.
    after(600ms, [this] { hide(); });
  });
  refreshCounters();
}

std::vector<Booster> InGameBoosterController::boostersOnOffer() const {
  // A copy, so that erasing from it leaves the table whole.
  auto boosters = game.tables.inGameBooster;
  const bool isBossBeaten = state.selectedSubRegion && state.selectedSubRegion->beatBoss;
  if (state.currentStage < kFirstStageWithBossBooster || isBossBeaten) {
    std::erase_if(boosters, [](const Booster& booster) { return booster.effect == BoosterEffect::ConfirmMeetBoss; });
  }
  return boosters;
}

void InGameBoosterController::select(const Booster& booster, std::size_t card) {
  // Once a booster is bought, further taps on any card charge nothing.
  if (state.useBooster) return;
  if (!tryPay(db, Currency::Diamond, booster.unlockDiamond)) {
    state.notEnoughDiamond = true;
    return answer([this] { offerDiamonds(); });
  }
  state.useBooster = booster;
  view_->renderBoosterSelected(card);
  refreshCounters();
}

void InGameBoosterController::refreshCounters() {
  view_->coinCountText->setText(format_num(db.getTotalCoin()));
  view_->diamondCountText->setText(format_num(db.getTotalDiamond()));
}

}  // namespace game
