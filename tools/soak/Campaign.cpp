#include <fmt/format.h>

#include <algorithm>
#include <ostream>

#include "game/config/Config.h"
#include "game/datatables/DataTables.h"
#include "game/db/Ledger.h"
#include "game/db/Queries.h"
#include "game/rules/DayRules.h"
#include "game/rules/Gacha.h"
#include "game/rules/GameClock.h"
#include "game/rules/IngredientHelper.h"
#include "game/rules/Scoring.h"
#include "game/rules/StaminaHelper.h"
#include "game/scenes/hub/mainMenu/MainMenuModel.h"
#include "game/scenes/kitchen/fridge/FridgeModel.h"
#include "game/scenes/kitchen/store/StoreModel.h"
#include "game/ui/Tutorial.h"
#include "game/ui/Ui.h"
#include "soak/Kinds.h"
#include "support/game/HubSteps.h"
#include "support/game/KitchenSteps.h"
#include "support/game/Player.h"
#include "support/game/Restaurant.h"

namespace soak {
namespace {

using namespace game;
using engine::Millis;

/// The pack of diamonds that a buyer takes, and what it holds.
constexpr std::string_view kDiamondPack = "tamberlo.diamond60";
constexpr int kBoughtDiamonds = 60;
/// A stage that takes more days than this is one that the player cannot clear.
constexpr int kMostTries = 80;
constexpr int kStagesOfAShortRun = 3;
/// A new player who never pays clears the first country within a week, as the middle of several such players does.
/// One player's days hang on the luck of a few fights with bosses that order 21 dishes, of which a single dish in the
/// dustbin loses the fight, so each of them may take up to twice as long.
constexpr int kFirstCountryDays = 7;
constexpr int kFirstCountryDaysOfEach = 2 * kFirstCountryDays;
constexpr int kPlayersForThePace = 5;
constexpr std::size_t kStagesPerCountry = 20;
constexpr GameTime kDay = 86'400;
/// A buyer's premium draws between two days.
constexpr int kDrawsADay = 10;
/// A day is worth its stamina with pieces for the guests and half as many again as the boss orders.
constexpr int kPiecesForTheGuests = 20;
/// How long a player short of pieces waits for a dish that is almost learned, rather than leave for the day.
constexpr GameTime kWaitInTheSitting = 600;

/// How someone plays the whole campaign.
struct Style {
  std::string_view name;
  PlayStyle play;
  /// Buys diamonds in the store whenever they run short, and spends them on whatever speeds the way.
  bool buys = false;
  /// How many stages the player sets out to clear.
  int stages = 0;
};

/// Someone at a human pace, who never pays: 400 ms to see what to do, 250 ms a tap, 400 ms a drag, and one dish in
/// twenty into the dustbin.
Style humanStyle(std::uint64_t seed) {
  return {.name = "human",
          .play = {.pace = 0ms,
                   .reaction = 400ms,
                   .tapTime = 250ms,
                   .dragTime = 400ms,
                   .errorRate = 0.05,
                   .seed = seed,
                   // The diamonds that come free are worth most where they save a day that is all but won.
                   .continues = 1},
          .stages = 20};
}

/// Someone quick and sure, who buys diamonds whenever they help.
Style buyerStyle(std::uint64_t seed) {
  return {.name = "buyer",
          .play = {.pace = 150ms,
                   .dragTime = 150ms,
                   .seed = seed,
                   .booster = "extratime",
                   .continues = 1'000'000,
                   .refills = true,
                   .challenges = true},
          .buys = true,
          .stages = 80};
}

/// At the hub, with nothing over it.
bool isAtHub(const GameRig& rig) {
  return rig.isAt(scene::mainMenuController) && !rig.scenes().overlay();
}

/// Follows the tutorial from the doors to the hub after its stage.
void finishTutorial(GameRig& rig, Player& player) {
  const Tutorial& tutorial = rig.game().ui.tutorial;
  for (int turn = 0; !(getRegion(rig.db(), "region_1_1")->beatBoss && !tutorial.canRunTut() && isAtHub(rig)); ++turn) {
    require(turn < 10'000, "The tutorial never ends, and stands at " + rig.scenes().currentName() + " " +
                               rig.scenes().overlayName() + " at the step \"" + tutorial.currentKey() + "\"");
    if (!player.answerScreen()) rig.wait(100ms);
  }
}

/// One row of the table that a run prints.
struct Cleared {
  std::string regionId;
  double target = 0;
  int tries = 0;
  double score = 0;
  int stars = 0;
  int medal = 0;
  int gameDay = 0;
  int sitting = 0;
};

/// A new player's whole campaign, from the doors through the hub to every stage that the style sets out for, by what
/// the screen shows, and its kitchen by taps on the kitchen's screens.
class Campaign {
public:
  Campaign(Style style, std::uint64_t seed)
      : rig_({.seed = seed}), style_(std::move(style)), player_(rig_, style_.play) {}

  void run(int stages, std::ostream& report) {
    rig_.launchToDoors();
    start_ = rig_.game().clock.getTime();
    rig_.tap(rig_.stage().screen.center());
    finishTutorial(rig_, player_);
    // Joining the chefs is free and brings diamonds, and friends who help every day.
    comeToRest();
    linkAccount(rig_, "Sam Reed");
    comeToRest();
    report << style_.name << '\n'
           << fmt::format("{:<12} {:>8} {:>5} {:>8} {:>5} {:>5} {:>4} {:>7}\n", "stage", "target", "tries", "score",
                          "stars", "medal", "day", "sitting");
    print(report, {cleared("region_1_1", 1)});
    try {
      for (const RegionRecord& stage : stagesInOrder()) {
        if (stage.regionId == "region_1_1") continue;
        if (static_cast<int>(rows_.size()) >= stages) break;
        print(report, clear(stage));
      }
    } catch (const std::exception&) {
      summarise(report);
      throw;
    }
    summarise(report);
    checkGoals(stages);
  }

private:
  std::vector<RegionRecord> stagesInOrder() {
    return rig_.db().all<RegionRecord>("SELECT * FROM regionTable WHERE location > 0 ORDER BY country, location");
  }

  // The first sitting: the doors, the tutorial and its stage.

  /// Dialogs may open a moment after the hub, when the sync brings their news.
  void comeToRest() {
    for (int turn = 0;; ++turn) {
      require(turn < 1'000, "The hub does not come to rest, and stands at " + where());
      if (isAtHub(rig_)) {
        rig_.wait(1500ms);
        if (isAtHub(rig_)) return;
      }
      if (!player_.answerScreen()) rig_.wait(100ms);
    }
  }

  // The campaign.

  Cleared clear(const RegionRecord& stage) {
    int tries = 0;
    for (int turn = 0; !getRegion(rig_.db(), stage.regionId)->beatBoss; ++turn) {
      require(tries < kMostTries && turn < 2 * kMostTries,
              fmt::format("{} is not cleared in {} days", stage.regionId, kMostTries));
      if (!isCountryUnlocked(rig_.db(), stage.country)) openCountry(stage);
      comeToRest();
      tendKitchen(stage);
      restFor(stage.stamina);
      tries += playDay(stage);
    }
    return cleared(stage.regionId, tries);
  }

  Cleared cleared(const std::string& regionId, int tries) {
    const RegionRecord stage = getRegion(rig_.db(), regionId).value();
    return {.regionId = regionId,
            .target = stage.target,
            .tries = tries,
            .score = stage.currentMax,
            .stars = calculateTotalStars(stage.currentMax, stage.target),
            .medal = stage.isTreasureCollected,
            .gameDay = gameDay(),
            .sitting = sitting_};
  }

  void print(std::ostream& report, const Cleared& row) {
    rows_.push_back(row);
    report << fmt::format("{:<12} {:>8} {:>5} {:>8} {:>5} {:>5} {:>4} {:>7}\n", row.regionId, row.target, row.tries,
                          row.score, row.stars, row.medal, row.gameDay, row.sitting)
           << std::flush;
  }

  int gameDay() const { return static_cast<int>((rig_.game().clock.getTime() - start_) / kDay) + 1; }

  /// A buyer opens each further country with the ticket that the map's dialog sells.
  void openCountry(const RegionRecord& stage) {
    require(style_.buys, stage.regionId + " lies in a country that the player cannot open without buying.");
    comeToRest();
    for (int taps = 0; !rig_.isAt(scene::requestTicketController); ++taps) {
      require(taps < 10, stage.parent + " is not on the map, which stands at " + where());
      if (rig_.shows(stage.parent)) {
        rig_.tapObject(stage.parent);
      } else if (rig_.shows("backBtn")) {
        // The stages of another country are shown.
        rig_.tapObject("backBtn");
      }
      rig_.wait(1s);
    }
    require(press(rig_, "unlockTicketBtn"), "The ticket dialog offers no ticket.");
    rig_.phone.store.answer();
    rig_.wait(3s);
    comeToRest();
    require(isCountryUnlocked(rig_.db(), stage.country), "A bought ticket does not open " + stage.parent);
  }

  /// The player waits until the stage's stamina is back, or buys it by the stamina bar.
  void restFor(int stamina) {
    const int missing = stamina - rig_.db().getTotalStamina();
    if (missing <= 0) return;
    if (style_.buys) {
      buyStamina();
      require(rig_.db().getTotalStamina() >= stamina, "The stamina bar sells no stamina, at " + where());
      return;
    }
    ++sitting_;
    rig_.goAway(1s * (missing * rig_.game().stamina.getWaitingTime() + 5));
    rig_.wait(2s);
    require(rig_.db().getTotalStamina() >= stamina, "The stamina does not come back with the time.");
  }

  void buyStamina() {
    comeToRest();
    require(press(rig_, "staminaBarGroup"), "The stamina bar is not shown.");
    for (int tries = 0; tries < 2; ++tries) {
      waitFor(scene::refillStaminaController);
      require(press(rig_, "convertBtn") && press(rig_, "convertStaminaBtn"), "The stamina cannot be bought.");
      settle(rig_);
      if (!rig_.isAt(scene::getDiamondController)) break;
      buyDiamonds();
    }
    comeToRest();
  }

  // The kitchen: draws, learning, levels, decorations and the fridge, each on its screen.

  void tendKitchen(const RegionRecord& stage) {
    claimDailyDiamond();
    draw();
    tendStore(stage.country);
    restock(stage);
  }

  void claimDailyDiamond() {
    const GameTime now = rig_.game().clock.getTime();
    if (getDailyDiamondEndTime(rig_.db(), now, levelDesign()) > now || !rig_.shows("dailyDiamondBtn")) return;
    rig_.tapObject("dailyDiamondBtn");
    rig_.wait(1s);
  }

  /// The free draw of the day, pal points while they last, and for a buyer diamonds.
  void draw() {
    const auto bag = [&]() -> std::string_view {
      if (rig_.shows("dailyGachaBalloon") || canAffordDraw(rig_.db(), levelDesign(), Draw::Normal)) {
        return "palPointBtn";
      }
      return style_.buys && drawsToday_ < kDrawsADay ? "diamondBtn" : "";
    };
    // The hub marks the free draw on the machine's button, in the side menu beside the map of countries.
    comeToRest();
    showSideMenu(rig_);
    if (!rig_.shows("notifi_free") && !canAffordDraw(rig_.db(), levelDesign(), Draw::Normal) &&
        !(style_.buys && drawsToday_ < kDrawsADay)) {
      return;
    }
    openCapsuleMachine(rig_);
    for (std::string_view next = bag(); !next.empty(); next = bag()) {
      const DrawOutcome outcome = drawOnce(rig_, next);
      if (outcome == DrawOutcome::refused) break;
      if (outcome == DrawOutcome::fridgeFull) {
        makeRoomFromDialog();
      } else if (outcome == DrawOutcome::outOfDiamonds) {
        buyDiamonds();
      } else {
        drawsToday_ += next == "diamondBtn";
        ++draws_;
      }
    }
    leaveFor(rig_, scene::mainMenuController);
  }

  /// The fridge-full dialog: a buyer widens the fridge, anyone else sells in it and comes back.
  void makeRoomFromDialog() {
    if (style_.buys) {
      require(press(rig_, "expandBtn"), "The fridge-full dialog cannot expand.");
      return confirmExpansion();
    }
    require(press(rig_, "sellBtn"), "The fridge-full dialog cannot sell.");
    waitFor(scene::fridgeController);
    makeFridgeRoom();
    leaveFor(rig_, scene::gachaController);
  }

  /// A visit to the store: a buyer's learning ended at once, the fridge, and then the coins.
  void tendStore(int country) {
    enterStore();
    learn();
    // A dish that has been learned counts its ingredient in the fridge.
    layTable();
    spendCoins(country);
    leaveFor(rig_, scene::mainMenuController);
  }

  void enterStore() {
    comeToRest();
    openStore(rig_);
    list_ = StoreList::learning;
  }

  /// From the store, on the fridge and back.
  void layTable() {
    openFridge(rig_);
    makeFridgeRoom();
    fillTable();
    leaveFor(rig_, scene::storeController);
  }

  /// A buyer ends the learning at once; anyone else waits for it, as the clock allows.
  void learn() {
    if (!style_.buys) return;
    const auto dishes = getRecipes(rig_.db(), false, rig_.game().clock.getTime());
    for (const ItemRecord& dish : dishes) {
      for (int tries = 0; tries < 2; ++tries) {
        speedUp(rig_, dish.itemId);
        if (!rig_.isAt(scene::getDiamondController)) break;
        buyDiamonds();
      }
    }
    // The learning queue finishes one dish a second.
    rig_.wait(1s * (static_cast<int>(dishes.size()) + 1));
  }

  /// On the fridge: a buyer widens it; anyone else sells the kind with the least in stock.
  void makeFridgeRoom() {
    DbManager& db = rig_.db();
    for (int turn = 0; getFridgeExcess(db) > 0; ++turn) {
      require(turn < 100, "The fridge does not make room.");
      if (style_.buys) {
        expandFridge(rig_);
        confirmExpansion();
        continue;
      }
      auto stock = getAllIngredients(db);
      const auto least = std::ranges::min_element(stock, {}, &ItemRecord::quantity);
      sellFromFridge(rig_, least->itemId);
    }
  }

  /// The dialog that sells more slots has been answered: diamonds may have to be bought first.
  void confirmExpansion() {
    settle(rig_);
    if (rig_.isAt(scene::getDiamondController)) {
      buyDiamonds();
      waitFor(scene::confirmExpandController);
      rig_.tapObject("expandBtn");
    }
    require(rig_.waitUntil([&] { return !rig_.scenes().overlay() && !rig_.scenes().isChanging(); }),
            "The fridge's expansion does not end, and stands at " + where());
    rig_.wait(500ms);
  }

  /// On the fridge: ticks the stocked ingredients of the dearest learned dishes, and no others.
  void fillTable() {
    DbManager& db = rig_.db();
    const auto dishes = getLearnedAndLearningSushis(db);
    auto stock = getAllIngredients(db);
    const auto worth = [&](const ItemRecord& ingredient) {
      double best = 0;
      for (const ItemRecord& dish : dishes) {
        if (dish.learned && dish.ingredient == ingredient.itemId) {
          best = std::max(best, 1.0 * getServingPrice(dish.price, dish.curLevel, dish.maxLevel));
        }
      }
      return ingredient.quantity > 0 ? best : -1;
    };
    std::ranges::sort(stock, std::ranges::greater(), worth);
    std::vector<std::string> on, off;
    for (std::size_t index = 0; index < stock.size(); ++index) {
      const bool wanted = index < kMaxIngredientsInUse && stock[index].quantity > 0;
      if (stock[index].inUse != wanted) (wanted ? on : off).push_back(stock[index].itemId);
    }
    // The fridge keeps one ingredient in use and no more than twelve, so room is made first where it can be. The one
    // that had to stay may take the place of the twelfth, which goes on once that one is off.
    const auto isInUse = [&](const std::string& itemId) { return getItem(db, itemId)->inUse; };
    const auto tapWhere = [&](const std::vector<std::string>& itemIds, bool inUse) {
      for (const std::string& itemId : itemIds) {
        if (isInUse(itemId) == inUse && (!inUse || getInUseIngredientCount(db) > 1)) tapInUseSwitch(rig_, itemId);
      }
    };
    tapWhere(off, true);
    tapWhere(on, false);
    tapWhere(off, true);
    tapWhere(on, false);
    const bool isAnyWanted = !stock.empty() && stock.front().quantity > 0;
    // An ingredient in use that no learned dish needs yet, such as a first-time gift, is not in the fridge's list but
    // holds its place on the table, so the fridge may be full before every wanted one is on.
    const bool isTableFull = getInUseIngredientCount(db) >= kMaxIngredientsInUse;
    require((isTableFull || std::ranges::all_of(on, isInUse)) && (!isAnyWanted || std::ranges::none_of(off, isInUse)),
            "The fridge's ticks do not lay the table, which stands at " + where());
  }

  /// The cheapest of the next dish levels and decorations of the country, while the coins last.
  void spendCoins(int country) {
    DbManager& db = rig_.db();
    for (int turn = 0;; ++turn) {
      require(turn < 1'000, "The store never stops selling.");
      std::optional<double> cheapest;
      std::string itemId;
      StoreList list = StoreList::learned;
      for (const ItemRecord& dish : getRecipes(db, true, rig_.game().clock.getTime())) {
        if (dish.curLevel >= dish.maxLevel) continue;
        const double cost = getLevelUpCost(dish.price, dish.ranking, dish.curLevel);
        if (cheapest && cost >= *cheapest) continue;
        cheapest = cost;
        itemId = dish.itemId;
      }
      for (const DecoType kind : {DecoType::Shop, DecoType::Paint}) {
        for (const DecorationRecord& deco : getDecorationsOnSale(db, kind, rig_.game().config.keys.EDITION)) {
          if (deco.location != country || deco.unlocked || (cheapest && deco.unlockCoin >= *cheapest)) continue;
          cheapest = deco.unlockCoin;
          itemId = deco.itemId;
          list = kind == DecoType::Shop ? StoreList::shop : StoreList::paint;
        }
      }
      if (!cheapest || !canAfford(db, Currency::Coin, *cheapest)) return;
      const double coins = db.getTotalCoin();
      showList(list);
      list == StoreList::learned ? levelUp(rig_, itemId) : buyDecoration(rig_, itemId);
      require(db.getTotalCoin() < coins, itemId + " is not sold for its coins, and the store stands at " + where());
    }
  }

  /// The lists of the store's tabs and their side switches.
  enum class StoreList { learning, learned, shop, paint };

  /// Chooses a tab and a side switch, as far as the list shown is another.
  void showList(StoreList list) {
    if (list == list_) return;
    const bool isRecipe = list == StoreList::learning || list == StoreList::learned;
    const bool wasRecipe = list_ == StoreList::learning || list_ == StoreList::learned;
    if (isRecipe != wasRecipe) {
      // A tab begins with its first switch.
      rig_.tapObject(isRecipe ? "scrollBtn" : "decorationBtn");
      list_ = isRecipe ? StoreList::learning : StoreList::shop;
      rig_.wait(500ms);
    }
    if (list == list_) return;
    static constexpr std::pair<StoreList, std::string_view> kSwitches[] = {{StoreList::learning, "btn_side_learning"},
                                                                           {StoreList::learned, "btn_side_complete"},
                                                                           {StoreList::shop, "btn_side_deco"},
                                                                           {StoreList::paint, "btn_side_picture"}};
    rig_.tapObject(std::ranges::find(kSwitches, list, &std::pair<StoreList, std::string_view>::first)->second);
    list_ = list;
    rig_.wait(500ms);
  }

  /// Someone who has too little left to cook comes back the next day, for its free draw, its diamond and its reward.
  /// A buyer draws enough, and refills in the day as the game offers.
  void restock(const RegionRecord& stage) {
    if (style_.buys || piecesOnTable() >= piecesForADay(stage)) return;
    // A dish that the store shows a few minutes from learned is waited for at once.
    if (awaitLearning(kWaitInTheSitting)) {
      restockTable();
      if (piecesOnTable() >= piecesForADay(stage)) return;
    }
    ++idleDays_;
    comeBackTomorrow();
    claimDailyDiamond();
    draw();
    awaitLearning(kDay);
    restockTable();
    require(getLowIngredients(rig_.db()) != IngredientStatus::NoIngredient,
            fmt::format("On day {} the player has no ingredients and no way to get any.", gameDay()));
  }

  /// Waits for the dishes that the draws brought and that are learned within the time given, for their ingredients
  /// serve only once they are learned. Whether there were any.
  bool awaitLearning(GameTime within) {
    const GameTime now = rig_.game().clock.getTime();
    GameTime last = now;
    for (const ItemRecord& dish : getTrainingItems(rig_.db())) {
      if (dish.completionTime <= now + within) last = std::max(last, dish.completionTime);
    }
    if (last <= now) return false;
    rig_.goAway(1s * (last - now));
    rig_.wait(3s);
    return true;
  }

  /// Puts what has been learned on the table, on the fridge.
  void restockTable() {
    enterStore();
    layTable();
    leaveFor(rig_, scene::mainMenuController);
  }

  static int piecesForADay(const RegionRecord& stage) {
    const StageNumber number = StageNumber::of(stage.regionId);
    return kPiecesForTheGuests + bossOrderQuantityOf(number, bossTypeOf(number)) * 3 / 2;
  }

  int piecesOnTable() {
    int pieces = 0;
    for (const ItemRecord& ingredient : getInUseIngredients(rig_.db())) pieces += ingredient.quantity;
    return pieces;
  }

  /// The player closes the game, and starts it again just after the next local midnight.
  void comeBackTomorrow() {
    const std::tm now = rig_.game().clock.getDateTime();
    const Millis away = 1s * (kDay - (now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec) + 60);
    ++sitting_;
    rig_.quit();
    rig_.stage().clock.advance(away);
    rig_.phone.system.advance(away);
    rig_.launchToDoors();
    rig_.tap(rig_.stage().screen.center());
    comeToRest();
  }

  /// Out of diamonds, a buyer buys a pack in the shop that the dialog leads to.
  void buyDiamonds() {
    require(style_.buys, "A player who never pays is asked for diamonds, at " + where());
    buyDiamondsWhenShort(rig_, kDiamondPack);
    bought_ += kBoughtDiamonds;
  }

  void waitFor(std::string_view screen) {
    require(rig_.waitUntil([&] { return rig_.isAt(screen) && !rig_.scenes().isChanging(); }),
            std::string(screen) + " does not come, and the game stands at " + where());
    rig_.wait(700ms);
  }

  // A day, from the map.

  /// Whether a day was played: the hub may first ask for something that the kitchen lacks.
  bool playDay(const RegionRecord& stage) {
    drawsToday_ = 0;
    player_.style.continues = style_.play.continues;
    chooseOnMap(stage);
    for (int turn = 0;; ++turn) {
      require(turn < 2'000, "The way into " + stage.regionId + " stops at " + where());
      // NOLINTNEXTLINE(bugprone-branch-clone): a change of scene and a screen that asks nothing are both waited out.
      if (rig_.scenes().isChanging()) {
        rig_.wait(100ms);
      } else if (rig_.isAt(scene::gamePlayController)) {
        const int palPoints = rig_.db().getTotalPalPoint();
        player_.playDay();
        // The result is saved as the player leaves it.
        comeToRest();
        palEarned_ += rig_.db().getTotalPalPoint() - palPoints;
        ++days_;
        return true;
      } else if (rig_.isAt(scene::selectHelperController)) {
        chooseHelper();
      } else if (rig_.isAt(scene::warningController) && rig_.shows("continueBtn")) {
        // Enough for some of the day.
        rig_.tapObject("continueBtn");
        rig_.wait(500ms);
      } else if (rig_.isAt(scene::warningController) || rig_.isAt(scene::expandFridgeController) ||
                 rig_.isAt(scene::refillStaminaController)) {
        comeToRest();
        return false;
      } else if (!player_.answerDialog()) {
        rig_.wait(100ms);
      }
    }
  }

  void chooseOnMap(const RegionRecord& stage) {
    for (int taps = 0; !rig_.shows(stage.regionId); ++taps) {
      require(taps < 10, stage.regionId + " is not on the map, which stands at " + where());
      if (rig_.shows(stage.parent)) rig_.tapObject(stage.parent);
      rig_.wait(1s);
    }
    for (int swipes = 0; !isOnScreen(rig_.object(stage.regionId)); ++swipes) {
      require(swipes < 20, stage.regionId + " never comes into sight on the map.");
      const engine::Vec2 from = rig_.stage().screen.center() + engine::Vec2{90, 0};
      rig_.drag(from, from - engine::Vec2{180, 0}, 400ms);
      rig_.wait(700ms);
    }
    rig_.tap(rig_.object(stage.regionId));
    rig_.wait(500ms);
  }

  bool isOnScreen(const engine::DisplayObject& object) const {
    const auto bounds = object.contentBounds();
    const auto& screen = rig_.stage().screen;
    return bounds.center().x > screen.left() + 20 && bounds.center().x < screen.right() - 20;
  }

  /// The helper in front, when there is one.
  void chooseHelper() {
    rig_.wait(1600ms);
    for (engine::DisplayObject* card : rig_.objects("helperCard")) {
      if (isOnScreen(*card)) {
        rig_.tap(*card);
        rig_.wait(500ms);
        return;
      }
    }
    rig_.tapObject("playBtn");
    rig_.wait(500ms);
  }

  void summarise(std::ostream& report) const {
    report << fmt::format(
        "{} stages in {} days of play, {} days of the clock and {} sittings; {} pal points from "
        "helpers, {} draws, {} days begun for want of ingredients, {} diamonds bought\n",
        rows_.size(), days_, rows_.back().gameDay, sitting_, palEarned_, draws_, idleDays_, bought_);
  }

  void checkGoals(int stages) const {
    for (std::size_t row = 1; row < rows_.size(); ++row) {
      require(rows_[row].target > rows_[row - 1].target,
              rows_[row].regionId + " asks for no more than the stage before.");
    }
    require(static_cast<int>(rows_.size()) == stages, fmt::format("Only {} stages are cleared.", rows_.size()));
    if (style_.buys) {
      require(std::ranges::count(rows_, 3, &Cleared::stars) > 0, "No stage is cleared with three stars.");
      require(std::ranges::count(rows_, 3, &Cleared::medal) > 0, "No stage earns a gold medal.");
      return;
    }
    const auto inFirstSitting = std::ranges::count(rows_, 1, &Cleared::sitting);
    require(inFirstSitting >= std::min(3, stages),
            fmt::format("Only {} stages are cleared in the first sitting.", inFirstSitting));
    if (const auto days = firstCountryDays()) {
      require(*days <= kFirstCountryDaysOfEach, fmt::format("The first country takes {} days.", *days));
    }
  }

public:
  /// The day of the clock on which the last stage of the first country was cleared, once it was.
  std::optional<int> firstCountryDays() const {
    if (rows_.size() < kStagesPerCountry) return std::nullopt;
    return rows_[kStagesPerCountry - 1].gameDay;
  }

private:
  std::string where() const {
    std::string texts;
    for (const std::string& text : rig_.texts()) texts += " \"" + text + "\"";
    return rig_.scenes().currentName() + " " + rig_.scenes().overlayName() + " at the step \"" +
           tutorial().currentKey() + "\" with" + texts;
  }

  const Tutorial& tutorial() const { return rig_.game().ui.tutorial; }
  const LevelDesign& levelDesign() const { return rig_.game().config.levelDesign; }

  GameRig rig_;
  Style style_;
  Player player_;
  std::vector<Cleared> rows_;
  GameTime start_ = 0;
  int sitting_ = 1;
  int drawsToday_ = 0;
  StoreList list_ = StoreList::learning;
  int bought_ = 0;
  int draws_ = 0;
  int idleDays_ = 0;
  int palEarned_ = 0;
  /// The first is the tutorial's.
  int days_ = 1;
};

/// The score of a day at a stage, by a player who enters it from the hub and leaves its board for the hub.
double scoreAt(GameRig& rig, Player& player, const std::string& regionId, std::ostream& report) {
  rig.open(scene::mainMenuController);
  player.enterStage(regionId);
  player.playDay();
  require(rig.waitUntil([&] { return rig.shows("nextBtn") || rig.shows("homeBtn"); }, 20s),
          "The day's board has no way out.");
  rig.wait(700ms);
  rig.tapObject(rig.shows("nextBtn") ? "nextBtn" : "homeBtn");
  rig.wait(2s);
  const RegionRecord stage = getRegion(rig.db(), regionId).value();
  report << fmt::format("{:<12} {:>8} {:>14}\n", regionId, stage.target, stage.currentMax);
  return stage.currentMax / stage.target;
}

/// Speed alone clears the first stages but not the later ones. A quick and faultless player who keeps the kitchen
/// that the tutorial leaves, with no end of its pieces, comes near the end of the first country but not into the
/// second; one with a table of twelve new dishes clears the second but neither of the last, which need levels,
/// decorations and the dearer dishes of their own countries.
void measureSpeedAlone(std::uint64_t seed, std::ostream& report) {
  const PlayStyle quick{.pace = 150ms, .dragTime = 150ms, .seed = seed};
  const auto header = [&](std::string_view kitchen) {
    report << "quick, " << kitchen << '\n' << fmt::format("{:<12} {:>8} {:>14}\n", "stage", "target", "score");
  };
  {
    GameRig rig({.seed = seed});
    Player player(rig, quick);
    rig.launchToDoors();
    rig.tap(rig.stage().screen.center());
    finishTutorial(rig, player);
    require(getInUseIngredientCount(rig.db()) > 0, "The tutorial leaves nothing on the table.");
    rig.db().run("UPDATE itemTable SET quantity = 500 WHERE inUse = 1");
    header("with the tutorial's kitchen");
    require(scoreAt(rig, player, "region_1_3", report) >= 1,
            "Speed with the first dish does not clear the third stage.");
    // Near its target, by the dish that the tutorial drew.
    scoreAt(rig, player, "region_1_20", report);
    require(scoreAt(rig, player, "region_2_10", report) < 1, "Speed with the first dish clears the second country.");
  }
  GameRig rig({.seed = seed});
  rig.launchToHub();
  fillTable(rig);
  Player player(rig, quick);
  header("with a table of twelve new dishes");
  require(scoreAt(rig, player, "region_2_20", report) >= 1, "Twelve new dishes do not clear the second country.");
  for (const std::string_view regionId : {"region_3_20", "region_4_20"}) {
    require(scoreAt(rig, player, std::string(regionId), report) < 1,
            "Speed alone clears " + std::string(regionId) + ".");
  }
}

}  // namespace

void soakPace(const Run& run) {
  std::vector<int> days;
  for (int player = 0; player < (run.isShort ? 1 : kPlayersForThePace); ++player) {
    // Seeds of their own, and odd as the campaign's human players' are, so that each can be replayed there.
    const std::uint64_t seed = 10 * run.seed + 2 * player + 1;
    run.report << "seed " << seed << ", ";
    Campaign campaign(humanStyle(seed), seed);
    campaign.run(run.isShort ? kStagesOfAShortRun : humanStyle(seed).stages, run.report);
    if (const auto taken = campaign.firstCountryDays()) days.push_back(*taken);
  }
  if (days.empty()) return;
  run.report << fmt::format("The first country takes {} days.\n", fmt::join(days, ", "));
  std::ranges::nth_element(days, days.begin() + static_cast<std::ptrdiff_t>(days.size() / 2));
  const int middle = days[days.size() / 2];
  require(middle <= kFirstCountryDays, fmt::format("The first country takes the middle player {} days.", middle));
}

void soakCampaign(const Run& run) {
  // A short run plays the first stages in both styles.
  if (run.isShort) {
    Campaign(humanStyle(run.seed), run.seed).run(kStagesOfAShortRun, run.report);
    Campaign(buyerStyle(run.seed), run.seed).run(kStagesOfAShortRun, run.report);
    return;
  }
  // Odd seeds play at a human pace and buy nothing; even seeds are quick and buy.
  const Style style = run.seed % 2 == 1 ? humanStyle(run.seed) : buyerStyle(run.seed);
  Campaign(style, run.seed).run(style.stages, run.report);
  if (style.buys) measureSpeedAlone(run.seed, run.report);
}

}  // namespace soak
