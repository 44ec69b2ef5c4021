/*
 * Runs the store: the view signals which list is wanted, and the controller reads the records,
 * adds a card for each and connects its taps. A sale that needs a yes goes by way of an overlay:
 * the tapped card is remembered, the dialog leaves its answer in the shared scene state, and
 * overlayEnded finishes the job. A level-up is paid for here after the dialog, whereas a
 * decoration has been paid for in the dialog and only the cards need a refresh.
 */
#include "game/scenes/kitchen/store/StoreController.h"

#include <algorithm>

#include "game/config/Config.h"
#include "game/datatables/DataTables.h"
#include "game/db/Ledger.h"
#include "game/db/Queries.h"
#include "game/i18n/I18n.h"
#include "game/online/NotificationHelper.h"
#include "game/online/ParseHelper.h"
#include "game/rules/GameClock.h"
#include "game/rules/ItemTrainer.h"
#include "game/rules/Scoring.h"
#include "game/scenes/SceneState.h"
#include "game/scenes/kitchen/store/ConfirmBuyController.h"
#include "game/scenes/kitchen/store/LearnCard.h"
#include "game/scenes/kitchen/store/LevelUpSushiController.h"
#include "game/scenes/kitchen/store/StoreCard.h"
#include "game/scenes/kitchen/store/StoreModel.h"
#include "game/scenes/kitchen/store/StoreView.h"
#include "game/ui/Ui.h"

namespace game {
namespace {

using engine::Effect;

// The check, the dialog and the payment all take the cost from here, so the price shown is the
// price paid.
double levelUpCostOf(const ItemRecord& dish) {
  return getLevelUpCost(dish.price, dish.ranking, dish.curLevel);
}

// Location 3 looks for the row "region_3". Without such a row the name is empty.
std::string countryNameOf(const DecorationRecord& item, const DataTables& tables, const I18n& i18n) {
  const auto row = std::ranges::find(tables.region, "region_" + std::to_string(item.location), &RegionRow::regionId);
  return row == tables.region.end() ? "" : i18n(row->name);
}

}  // namespace

void StoreController::createScene() {
  backKeyDelay = 50ms;
  view_ = add<StoreView>(i18n);
  view_->scrollBtn->onTap([this] { showTab(Tab::Scroll); });
  view_->decorationBtn->onTap([this] { showTab(Tab::Deco); });
  view_->fridgeBtn->onTap([this] { openFridge(); });
  view_->diamondBtn->onTap([this] { openDiamondShop(); });
  view_->closeBtn->onTap([this] { onBackKey(); });
  // These must be connected before showTab below, because rendering a tab chooses its first switch
  // at once and emits one of these signals. Connected later, the store would open with an empty
  // strip.
  view_->recipesChosen.connect(*this, [this](bool learned) { listRecipes(learned); });
  view_->decorationsChosen.connect(*this, [this](DecoType kind) { listDecorations(kind); });
  view_->goGachaTapped.connect(*this,
                               [this] { scenes.gotoScene(scene::gachaController, {.effect = Effect::crossFade}); });
  ui.tutorial.expose(view_->closeBtn);
  showTab(Tab::Scroll);
}

void StoreController::willEnterScene() {
  ui.frameGroup.hideStaminaBar();
  ui.frameGroup.hideStoreBtn();
}

void StoreController::enterScene() {
  ui.frameGroup.showFrameGroup(false, false);
  ui.frameGroup.refreshResources();
  view_->movingBg->start();
  // The timer is kept so that exitScene can cancel it. If the player leaves within the 400 ms,
  // neither the tutorial nor the purge of the two scenes takes place.
  tutorialTimer_ = after(400ms, [this] {
    startTutorial();
    scenes.purgeScene(scene::fridgeController);
    scenes.purgeScene(scene::senseiController);
  });
}

void StoreController::exitScene() {
  endTutorial();
  game.backend.pusher.pushChanges();
  view_->movingBg->stop();
}

void StoreController::overlayEnded(const std::string& dialog) {
  state.overlayName.clear();
  if (dialog == scene::confirmBuyController) showPurchase();
  // The flag is taken before the card is tested, so it is used up even if the card has gone in the
  // meantime.
  if (dialog == scene::levelUpSushiController && take(state.upgrade) && recipeCard_) levelUp(*recipeCard_);
}

void StoreController::onBackKey() {
  scenes.gotoScene(scene::mainMenuController, {.effect = Effect::crossFade});
}

void StoreController::showTab(Tab tab) {
  // A tap on the open tab ends here and leaves the strip as it is. currentTab_ starts out empty,
  // so the first call gets through for either tab.
  if (std::exchange(currentTab_, tab) == tab) return;
  tab == Tab::Scroll ? view_->renderScroll() : view_->renderDecoration();
}

void StoreController::openFridge() {
  ui.frameGroup.hideFrameGroup();
  scenes.gotoScene(scene::fridgeController, {.effect = Effect::crossFade, .time = 200ms});
}

void StoreController::openDiamondShop() {
  state.iapReturnScene = name;
  scenes.showOverlay(scene::iapController, {.effect = Effect::crossFade, .time = 200ms});
}

void StoreController::listRecipes(bool learned) {
  const auto recipes = getRecipes(db, learned, game.clock.getTime());
  // Only the list of dishes still being learned sends the player to the gacha. An empty list of
  // learned ones stays blank.
  if (recipes.empty() && !learned) view_->showGachaPrompt();
  for (const ItemRecord& dish : recipes) {
    auto& card = view_->addCard<LearnCard>(game.clock, dish);
    // The tap is connected on learned and unlearned cards alike, because a card can become learned
    // while it is on show. offerLevelUp sorts that out at the time of the tap.
    card.onTap([this, &card] { offerLevelUp(card); });
    card.speedUpTapped.connect(card, [this, &card] { speedUp(card); });
    card.countdownEnded.connect(card, [this] { pointAtBackBtn(); });
    // A button beyond the strip's right edge is of no use to the tutorial, as the player could not
    // see it. On a learned card the reference is empty.
    if (view_->isInSight(card)) ui.tutorial.expose(card.speedUpBtn());
  }
}

void StoreController::speedUp(LearnCard& card) {
  pointAtBackBtn();
  const ItemRecord& dish = card.item();
  // The card can be a tick behind the clock, and what is learned already costs nothing.
  if (dish.completionTime <= game.clock.getTime()) return card.showLearned(dish.curLevel);
  // Asked apart from the payment, so that a lack of diamonds leads to an offer, while a payment
  // that fails after this just ends the attempt.
  if (!canAfford(db, Currency::Diamond, dish.unlockDiamond)) return offerDiamonds();
  if (!tryPay(db, Currency::Diamond, dish.unlockDiamond, [&] { game.itemTrainer.instantLearn(dish.itemId); })) return;
  card.showLearned(dish.curLevel);
  // The dish is ready ahead of its time, so its notification has lost its purpose.
  game.notifications.cancelNotification(dish.itemId);
  ui.frameGroup.refreshResources();
  track("store:speedUp");
}

void StoreController::offerLevelUp(LearnCard& card) {
  const ItemRecord& dish = card.item();
  if (!dish.learned) return;
  if (dish.curLevel >= dish.maxLevel) {
    ui.toasts.showToast(i18n("reachedmaxlevel"));
  } else if (!canAfford(db, Currency::Coin, levelUpCostOf(dish))) {
    ui.toasts.showToast(i18n("notenoughcoin"));
  } else {
    // Remembered because overlayEnded is told only the name of the dialog, not which card it was
    // opened for.
    recipeCard_ = card;
    scenes.showOverlay(scene::levelUpSushiController, {.params = LevelUpSushiParams{dish, levelUpCostOf(dish)}});
  }
}

// Pays for the step from the present level and writes the next: a dish at level 2 pays the cost
// worked out from 2 and is stored at 3.
void StoreController::levelUp(LearnCard& card) {
  const ItemRecord& dish = card.item();
  // Worked out up front, since dish refers to the card's own record, which showLearned changes.
  const int level = dish.curLevel + 1;
  if (!tryPay(db, Currency::Coin, levelUpCostOf(dish), [&] { setCurLevel(db, dish.itemId, level); })) return;
  card.showLearned(level);
  ui.frameGroup.refreshResources();
  track("levelUp", "store", level);
}

void StoreController::listDecorations(DecoType kind) {
  // The cards of the former list are on their way out. The list is filled again only for mascots,
  // so for the other kinds it stays empty.
  allMascotCard_.clear();
  const Edition edition = game.config.keys.EDITION;
  for (const DecorationRecord& item : getDecorationsOnSale(db, kind, edition)) {
    // An edition's own restaurant is where its first country is played.
    const bool isOpen = homeCountryOf(edition).has_value() || isCountryUnlocked(db, item.location);
    auto& card = view_->addCard<StoreCard>(item, countryNameOf(item, game.tables, i18n), isOpen);
    card.onTap([this, &card] { offerDecoration(card); });
    // The database is written first and then all mascot cards are read again, because putting one
    // mascot in use takes another of its country out.
    card.useTapped.connect(card, [this, &card] {
      toggleUseMascot(db, card.item());
      refreshAllMascotCard();
    });
    if (kind == DecoType::Mascot) allMascotCard_.push_back(card);
  }
}

void StoreController::offerDecoration(StoreCard& card) {
  // Nothing is left to sell. A bought mascot is switched with its own button, and a bought
  // decoration on show is the last of its group.
  if (card.item().unlocked) return;
  if (!card.countryUnlocked) {
    ui.toasts.showToast(i18n("unlockcountryxfirst", card.countryName));
    return;
  }
  decorationCard_ = card;
  scenes.showOverlay(scene::confirmBuyController,
                     {.params = ConfirmBuyParams{card.item(), card.countryName}, .isModal = true});
}

void StoreController::showPurchase() {
  // Both are taken before either is used, so nothing is left over for the next dialog. If the
  // dialog was closed without a purchase they are empty and no card changes.
  const auto bought = take(state.purchasedItem);
  const auto next = take(state.nextUpgradeItem);
  // After grade 1 is bought the card offers grade 2. With no next grade it shows the bought one,
  // whose unlocked flag brings up the banner in place of a price.
  if (bought && decorationCard_) decorationCard_->refreshCard(next.value_or(*bought));
  if (take(state.purchasedMascot)) refreshAllMascotCard();
}

// Reads each mascot afresh, since a purchase or a switch can change inUse on more than one row.
// Cards that no longer exist are passed over, and a mascot that is not found leaves its card as it
// was.
void StoreController::refreshAllMascotCard() {
  for (const auto& card : allMascotCard_) {
    if (!card) continue;
    if (const auto mascot = getDecoration(db, card->item().itemId)) card->refreshCard(*mascot);
  }
}

// With no recipe to speed up, the tutorial goes straight on to the way out.
void StoreController::startTutorial() {
  if (ui.tutorial.offer(TutorialCue::storeOpened, *this) != Tutorial::Outcome::drawn) pointAtBackBtn();
}

void StoreController::pointAtBackBtn() {
  ui.tutorial.offer(TutorialCue::learningOver, *this);
}

// A player who leaves without doing as told must not meet a tutorial that still waits for the store.
void StoreController::endTutorial() {
  // Cancelled first, or a store left early could still start the tutorial that is being ended
  // here.
  tutorialTimer_.cancel();
  ui.tutorial.skipPast(TutorialScreen::store);
  ui.tutorial.destroyLayer();
  ui.tutorial.hideSensei();
}

}  // namespace game
