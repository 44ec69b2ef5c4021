/*
 * Assembles one day out of the config, the database and the chosen stage: first its state, then
 * the scenery drawn from that state, then the table, whose setup also fills the menu. The rules
 * reach all of this through the `PlayDay` they are handed, so the table's callbacks and the timers
 * hold references to it and need it to stay in place. An ordinary day is left waiting for
 * `startDay`, while a tutorial day starts at the end of the constructor. Countdowns run on the
 * day's own timers and stop with it, and `whileStopped` uses the stage's timers instead.
 */
#include "game/scenes/play/gamePlay/PlayDay.h"

#include <algorithm>

#include "device/Device.h"
#include "engine/base/Random.h"
#include "game/config/Config.h"
#include "game/datatables/DataTables.h"
#include "game/db/DbManager.h"
#include "game/db/Queries.h"
#include "game/rules/Format.h"
#include "game/rules/LentDishes.h"
#include "game/scenes/SceneState.h"
#include "game/scenes/play/gamePlay/GamePlayModel.h"
#include "game/scenes/play/gamePlay/Interruptions.h"
#include "game/scenes/play/gamePlay/Serving.h"
#include "game/scenes/play/gamePlay/Shop.h"
#include "game/scenes/play/gamePlay/TutorialDay.h"
#include "game/ui/Ui.h"

namespace game {
namespace {

constexpr int kTutorialSeconds = 30;

// Each seat gets an equal slice of the width and stands at 0.4 of it, a little left of the slice's
// middle. Four seats over a width of 400 come to 40, 140, 240 and 340.
std::vector<Seat> buildSeats(int totalSeats, double width) {
  std::vector<Seat> seats;
  for (int seat = 0; seat < totalSeats; ++seat) seats.push_back({(seat + 0.4) * width / totalSeats});
  return seats;
}

/// The country whose decorations and mascot a day shows and counts.
int restaurantOf(const Services& game, const DayState& state) {
  return homeCountryOf(game.config.keys.EDITION).value_or(state.stageNumber.country);
}

// The tutorial has a fixed length that neither treasures nor decorations lengthen.
int totalOperationTime(Services& game, const DayState& state) {
  if (state.isTutMode) return kTutorialSeconds;
  return operationTimeFor(game.config.levelDesign.defaultTime, getAllTreasureEffects(game.db, game.tables).moreTime,
                          getDecoOperationTime(game.db, restaurantOf(game, state)));
}

// The order matters: the stage number comes from the final sub-region, and the boss, the treasure
// parameters and the decorations' effects come from the stage number. A sub-region must have been
// selected before.
DayState newDayState(Services& game, std::optional<HelperRecord> helper, double width) {
  DayState state{.subRegion = game.state.selectedSubRegion.value(), .helper = std::move(helper)};
  state.isTutMode = state.subRegion.location == 0;
  // Location 0 marks the tutorial. The flag is taken before this line, as the sub-region put in
  // its place may have another location.
  if (state.isTutMode) state.subRegion = getTutLocation(game.db).value_or(state.subRegion);
  state.stageNumber = StageNumber::of(state.subRegion.regionId);
  state.bossType = bossTypeOf(state.stageNumber);
  state.customerSeats = buildSeats(game.config.levelDesign.totalSeats, width);
  state.treasureParams = {
      .targetXp = state.subRegion.target, .countryId = state.stageNumber.country, .stageId = state.stageNumber.stage};

  const TreasureEffects treasures = getAllTreasureEffects(game.db, game.tables);
  state.prices = {.moreMoney = treasures.moreMoney, .isSushiPackActivated = game.db.isSushiPackActivated()};
  // Neither quicker guests nor dearer dishes apply in the tutorial. The division makes
  // `speedReduce` smaller as the treasure grows: a `fasterCustomer` of 1.25 leaves 0.8 of it.
  if (!state.isTutMode) {
    state.speedReduce /= treasures.fasterCustomer;
    state.prices.extraSushiPrice += getDecoPriceIncrease(game.db, restaurantOf(game, state));
  }
  // A mascot may have an effect on some other field, so its number counts as patience only if the
  // field says so.
  const auto mascot = getInUseMascot(game.db, restaurantOf(game, state));
  if (mascot && mascot->field == DecoField::Patient) state.extraPatient = mascot->effect;
  // Set late, since it depends on the tutorial flag and on the stage's country.
  state.clock.totalTime = totalOperationTime(game, state);
  return state;
}

// Reads the clock's total time, so the state must be complete by now. The seed is drawn anew with
// each call.
DayScenery sceneryOf(Services& game, const DayState& state) {
  return {.edition = game.config.keys.EDITION,
          .subRegion = state.subRegion,
          .decorations = getAllDecorations(game.db, restaurantOf(game, state)),
          .mascot = getInUseMascot(game.db, restaurantOf(game, state)),
          .requiredScore = state.subRegion.target,
          .totalOperationTime = state.clock.totalTime,
          .seed = game.random.next()};
}

SushiTableView::Ingredients supplied(const std::vector<ItemRecord>& items, Supply supply) {
  SushiTableView::Ingredients ingredients;
  for (const ItemRecord& item : items) ingredients.push_back({item, supply});
  return ingredients;
}

/// Puts the player's dishes on the menu, and gives their ingredients.
SushiTableView::Ingredients stockOwnDishes(Services& game, DayState& state) {
  if (state.isTutMode) {
    state.orderSelection = getTutOrderSelection(game.db, game.tables.tutUseSushi);
    return supplied(getLentIngredients(game.db, state.orderSelection), Supply::tutorial);
  }
  const auto ingredients = getInUseIngredients(game.db);
  // The menu is made from at most `kMaxIngredientsInUse` ingredients, while the table below is
  // handed the whole list.
  const std::span onTable(ingredients.data(), std::min<std::size_t>(ingredients.size(), kMaxIngredientsInUse));
  state.orderSelection = getOrderSelection(game.db, onTable);
  return supplied(ingredients, Supply::fridge);
}

/// Adds the helper's dishes to the menu, and gives their ingredients.
SushiTableView::Ingredients stockHelperDishes(Services& game, DayState& state) {
  if (state.isTutMode || !state.helper) return {};
  const auto dishes = lentDishes(*state.helper, game.config.levelDesign);
  const auto ingredients = getLentIngredients(game.db, dishes);
  // A dish joins the menu only if its ingredient was found, or guests could order what the table
  // has no container for.
  std::ranges::copy_if(dishes, std::back_inserter(state.orderSelection), [&](const ItemRecord& dish) {
    return std::ranges::count(ingredients, dish.ingredient, &ItemRecord::itemId) > 0;
  });
  return supplied(ingredients, Supply::helper);
}

// The player's dishes go first because they replace `orderSelection`, and the helper's are
// appended to it. The other way round the helper's dishes would be lost. The view must exist
// already, as the table is built on it.
SushiTableController layTable(PlayDay& day) {
  Services& game = day.game;
  const auto own = stockOwnDishes(game, day.state);
  const auto lent = stockHelperDishes(game, day.state);
  SushiTableController::Callbacks callbacks{
      .onIngredientTouched = [&day](IngredientContainer& container) { onIngredientTouched(day, container); },
      .onServeMistake = [&day](const DisplayObject& target) { onServeMistake(day, target); }};
  return {day.view, game.ui, game.db, game.i18n, day.state.friendsHolder, own, lent, std::move(callbacks)};
}

}  // namespace

// Members are initialised in the order of their declaration, and this relies on it: the view's
// scenery reads `state`, and `layTable` reads `game`, `state` and `view` through `*this`. Moving a
// declaration in the header can break that without any change here.
PlayDay::PlayDay(Group& parent, Services& game, std::optional<HelperRecord> helper)
    : game(game),
      state(newDayState(game, std::move(helper), parent.stage().screen.width)),
      timers(parent.stage().timers),
      view(parent.add<GamePlayView>(game.i18n, game.ui, sceneryOf(game, state), timers)),
      table(layTable(*this)) {
  for (const auto kind : normalCustomer) {
    customerSheets_.push_back(figureSheet(parent.stage().assets, kind));
    parent.stage().assets.prepare(customerSheets_.back());
  }
  game.state.currentStage = state.stageNumber.stage;
  fillPool(*this);
  // A tutorial day cannot be paused by hand, as its lessons stop and resume it themselves.
  view.pauseBtn->isVisible = !state.isTutMode;
  view.pauseBtn->onTap([this] { onPauseTap(*this); });
  refreshBank();
  chargeStaminaLater(*this);
  if (state.isTutMode) startTutorialDay(*this);
}

void PlayDay::refreshBank() const {
  view.bankText->setText(format_num(game.db.getTotalCoin()));
  view.diamondText->setText(format_num(game.db.getTotalDiamond()));
}

// The caller sets `countdown.left` first. The countdown is held by reference, so it must outlive
// its timer. Cancelling the old timer lets a running countdown be started afresh, as the combo's
// is with every dish, without being counted off twice per step.
void PlayDay::countDown(Countdown& countdown, std::function<void(Millis)> show, std::function<void()> onOut) {
  countdown.timer.cancel();
  countdown.timer =
      timers.every(*this, Countdown::kStep, [&countdown, show = std::move(show), onOut = std::move(onOut)] {
        countdown.left -= Countdown::kStep;
        // Shown before the check, so the display also gets the last value.
        show(countdown.left);
        if (countdown.isSet()) return;
        // Cleared before `onOut`, so that a countdown which `onOut` might start again is not wiped
        // out afterwards.
        countdown.clear();
        onOut();
      });
}

void PlayDay::whileStopped(Millis delay, std::function<void()> then) {
  // The stage's timers go on while the day's stand still. `timers.cancelAll()` does not reach what
  // is scheduled here.
  view.stage().timers.after(*this, delay, std::move(then));
}

void PlayDay::track(std::string eventId, double value) const {
  game.device.analytics.design({std::move(eventId), state.subRegion.regionId, value});
}

void PlayDay::end() {
  close();
  // The day's timers go before the guests, so that none of them fires for a guest who is gone.
  timers.cancelAll();
  destroyAllCustomers(*this);
}

}  // namespace game
