/*
 * Plays the game by a loop that takes one action per turn: it answers a dialog, else follows the
 * tutorial, else does one step of cooking, else waits. Cooking rests on names: a dish is called by
 * its parts joined with underscores, so comparing the board's name with those on the balloons
 * tells what to add, serve or throw away. Balloons are remembered between turns to keep the guests
 * in order of arrival. Outside a day, answerScreen is the entry, and it hands the kitchen over to
 * playDay.
 */
#include "support/game/Player.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "game/datatables/DataTables.h"
#include "game/db/Queries.h"
#include "game/scenes/SceneParams.h"
#include "game/scenes/play/dialogs/ContinueController.h"
#include "game/scenes/play/table/IngredientContainer.h"
#include "game/scenes/play/table/ServingBoard.h"
#include "game/ui/Ui.h"

namespace game {
namespace {

// Begins the name of a dish made on the open mat. It is no ingredient, so partsLeft skips it and
// addNextPart sets the mat by it.
constexpr std::string_view kOnMat = "mat_";

Vec2 centerOf(const DisplayObject& object) {
  return object.contentBounds().center();
}

/// Whether a dish is the other one, or the beginning of it.
bool leadsTo(const std::string& dish, const std::string& imgName) {
  // The added underscores make only whole parts match: "rice_sal" does not lead to "rice_salmon",
  // since "rice_sal_" is no beginning of "rice_salmon_". Equal names do match.
  return dish.empty() || (imgName + "_").starts_with(dish + "_");
}

/// The parts that a dish still needs to become the other one, in their order.
std::vector<std::string> partsLeft(const std::string& dish, std::string_view imgName) {
  std::vector<std::string> parts;
  // The dish must be a beginning of imgName, as leadsTo tells, because only its length is cut off.
  // From "mat_rice_salmon", the dish "mat_rice" leaves "_salmon"; the empty word before the
  // underscore is dropped and "salmon" remains.
  std::istringstream words(std::string(imgName.substr(dish.size())));
  for (std::string word; std::getline(words, word, '_');) {
    if (!word.empty() && word + "_" != kOnMat) parts.push_back(word);
  }
  return parts;
}

}  // namespace

void putOnMenu(GameRig& rig, std::string_view dishId, int portions) {
  DbManager& db = rig.db();
  db.run("UPDATE itemTable SET unlocked = 1, learned = 1 WHERE itemId = ?", dishId);
  // The portions belong to the ingredient's row, not the dish's, so the dish must be in the table
  // for its ingredient to be looked up.
  db.run("UPDATE itemTable SET inUse = 1, quantity = ? WHERE itemId = ?", portions,
         getItem(db, dishId).value().ingredient);
}

void Player::enterStage(std::string_view regionId, std::optional<HelperRecord> helper) {
  // The params passed below hold only the helper, so the stage is chosen through the shared state
  // before the scene opens.
  rig_.state().selectedSubRegion = getRegion(rig_.db(), regionId).value();
  rig_.scenes().purgeScene(scene::gamePlayController);
  rig_.open(scene::gamePlayController, GamePlayParams{std::move(helper)});
}

void Player::playDay() {
  playUntil([this] { return rig_.isAt(scene::endOfDayController); });
}

void Player::playUntil(const std::function<bool()>& condition, Millis limit) {
  // The limit counts on the stage's own timers. The condition is tested ahead of the deadline, so
  // one that comes true in the last turn still counts.
  const Millis deadline = rig_.stage().timers.now() + limit;
  while (!condition()) {
    if (rig_.stage().timers.now() > deadline) {
      throw std::runtime_error("Played in vain, and stand at " + rig_.scenes().currentName() + " " +
                               rig_.scenes().overlayName() + " " + rig_.game().ui.tutorial.currentKey());
    }
    // With nothing to do, the player looks up a few times a second.
    if (!answerDialog() && !followTutorial() && !work()) rig_.wait(100ms);
  }
}

bool Player::followTutorial() {
  const Tutorial& tutorial = rig_.game().ui.tutorial;
  if (!tutorial.canRunTut()) return false;
  if (tutorial.view().bubble() && rig_.showsText(rig_.text("taptocont"))) {
    tap(*tutorial.view().bubble());
    return true;
  }
  const auto target = tutorial.currentTarget();
  if (!target || !rig_.shows("premium_arrow")) return false;
  // A step with a drag end always carries the dish from the board, whatever the target is, so a
  // dish must be lying there.
  if (const auto end = tutorial.currentDragEnd()) {
    dragDishTo(centerOf(*end));
  } else {
    tap(*target);
  }
  return true;
}

bool Player::answerScreen() {
  if (rig_.scenes().isChanging()) return false;
  if (answerDialog() || followTutorial()) return true;
  if (rig_.isAt(scene::gamePlayController)) {
    // Stays here for the whole day, until its result is shown or playUntil's limit throws.
    playDay();
    return true;
  }
  if (rig_.isAt(scene::gachaController) && rig_.shows("reward")) {
    // The prize is sent away with a tap anywhere.
    rig_.wait(700ms);
    rig_.tap(rig_.stage().screen.center());
    return true;
  }
  return closeWhatIsOpen();
}

bool Player::closeWhatIsOpen() {
  static constexpr std::pair<std::string_view, std::string_view> kButtons[] = {
      {scene::dailyRewardController, "okBtn"},
      {scene::dailyRewardController, "closeBtn"},
      {scene::loginFacebookController, "closeBtn"},
      {scene::tutorialConfirmationController, "enterBtn"},
      {scene::endOfDayController, "nextBtn"},
      // After a failed day the kitchen is worth a visit before the next try.
      {scene::endOfDayController, "homeBtn"},
      // The mail and the invitations unroll over the map.
      {scene::mainMenuController, "closeBtn"},
  };
  // The first row that fits wins, so "homeBtn" is tapped after a day only if "nextBtn" is not
  // shown.
  for (const auto& [scene, button] : kButtons) {
    if (!rig_.isAt(scene) || !rig_.shows(button)) continue;
    // Boards slide in before their buttons answer.
    rig_.wait(700ms);
    // The screen may have moved on during the wait. Then nothing is tapped, but true still makes
    // the caller look again.
    if (rig_.isAt(scene) && rig_.shows(button)) rig_.tapObject(button);
    return true;
  }
  if (rig_.scenes().overlay() && rig_.shows("closeBtn")) {
    rig_.wait(700ms);
    if (rig_.shows("closeBtn")) rig_.tapObject("closeBtn");
    return true;
  }
  return false;
}

bool Player::answerDialog() {
  const LevelDesign& prices = rig_.game().config.levelDesign;
  if (rig_.isAt(scene::inGameBoosterController)) {
    chooseBooster();
  } else if (rig_.isAt(scene::gamePauseController)) {
    tap(rig_.object("resumeBtn"));
  } else if (rig_.isAt(scene::refillIngredientsController)) {
    tap(rig_.object(wantsRefill() ? "refillBtn" : "closeBtn"));
  } else if (rig_.isAt(scene::confirmFightSpecialBossController)) {
    tap(rig_.object(style.challenges && canPay(prices.beatSpecialBossPrice) ? "fightBossBtn" : "closeBtn"));
  } else if (rig_.isAt(scene::continueController) && style.continues > 0 &&
             canPay(getContinueDiamondCost(rig_.db(), rig_.game().tables))) {
    // Uses up the public count: with continues = 2, the third offer falls through to false and is
    // left unanswered.
    --style.continues;
    tap(rig_.object("continueBtn"));
  } else {
    return false;
  }
  return true;
}

void Player::chooseBooster() {
  // The doors open, and the cards slide in.
  rig_.wait(1500ms);
  const auto& boosters = rig_.game().tables.inGameBooster;
  const auto wanted = std::ranges::find(boosters, style.booster, &Booster::name);
  // If the booster is not in the table, costs too much or has no card shown, the day starts
  // without one.
  if (wanted != boosters.end() && canPay(wanted->unlockDiamond) && rig_.shows(style.booster)) {
    tap(*rig_.shown<Button>(&rig_.object(style.booster)).at(0));
  }
  tap(rig_.object("startBtn"));
  if (!rig_.waitUntil([this] { return !rig_.isAt(scene::inGameBoosterController); })) {
    throw std::runtime_error("The booster dialog stays.");
  }
}

std::vector<Player::Order> Player::orders() {
  // Balloons that are gone or no longer bear the name are dropped, and new ones are added at the
  // end. This keeps the order of arrival only if the method is called often, as work does;
  // balloons first seen in the same call keep the order in which the rig lists them.
  std::erase_if(balloons_, [](const auto& balloon) { return !balloon || balloon->name != "balloon"; });
  for (DisplayObject* balloon : rig_.objects("balloon")) {
    if (std::ranges::count(balloons_, balloon, &Ref<Group>::get) == 0)
      balloons_.push_back(dynamic_cast<Group&>(*balloon));
  }
  std::vector<Order> orders;
  for (const auto& balloon : balloons_) {
    // The picture must be the balloon's last child. Its file name without folder and extension is
    // the dish: "food/rice_salmon.png" gives "rice_salmon".
    const auto& picture = dynamic_cast<const Image&>(*balloon->children().back());
    orders.push_back({std::filesystem::path(picture.frame().name).stem(), balloon->parent()->localToContent({0, -50})});
  }
  return orders;
}

bool Player::work() {
  const Ui& ui = rig_.game().ui;
  if (!rig_.isAt(scene::gamePlayController) || ui.inputBlocker.isBlocking()) return false;
  // Until this tutorial step has run, cooking is left to followTutorial.
  if (!ui.tutorial.isTutorialRan("dragsalmonhosomaki")) return false;

  const std::string dish = dishOnBoard();
  const auto waiting = orders();
  if (const auto order = std::ranges::find(waiting, dish, &Order::imgName); order != waiting.end()) {
    // The random numbers were seeded when the player was made, so changing style.seed later has no
    // effect.
    random_.fraction() < style.errorRate ? throwDishAway() : dragDishTo(order->guest);
    return true;
  }
  if (dish.empty() && !waiting.empty()) rig_.wait(style.reaction);
  // The longest-waiting guest is tried first, but one whose dish lacks an ingredient is passed
  // over for the next.
  for (const Order& order : waiting) {
    if (leadsTo(dish, order.imgName) && addNextPart(order.imgName)) return true;
  }
  if (dish.empty() || waiting.empty()) return false;
  // Orders are waiting, but the dish can be continued for none: "rice_tuna" goes when only
  // "rice_salmon" is wanted. With no orders at all it is kept.
  throwDishAway();
  return true;
}

bool Player::addNextPart(const std::string& imgName) {
  const auto parts = partsLeft(dishOnBoard(), imgName);
  // Every missing part must be at hand before the first is added, so that no dish is begun that
  // cannot be finished.
  if (parts.empty() || !std::ranges::all_of(parts, [this](const auto& part) { return containerFor(part); }))
    return false;
  const ServingBoard& board = *rig_.shown<ServingBoard>().at(0);
  const bool isMatWrong = board.isMatOpen() != imgName.starts_with(kOnMat);
  // One tap per call: for "mat_rice_salmon" on a closed mat, the first call opens the mat and the
  // next adds the rice. A dish without the prefix has an open mat closed first.
  isMatWrong ? tap(board.scrollMat) : tap(*containerFor(parts.front()));
  return true;
}

/// One that holds the part or, for a player who would refill it, one that is empty.
IngredientContainer* Player::containerFor(std::string_view part) const {
  IngredientContainer* empty = nullptr;
  for (IngredientContainer* container : rig_.shown<IngredientContainer>()) {
    if (container->name != part) continue;
    if (!container->isEmpty()) return container;
    empty = container;
  }
  return wantsRefill() ? empty : nullptr;
}

bool Player::wantsRefill() const {
  // Used both to pick an empty container and to answer the refill dialog, so the two agree. Once
  // the diamonds run short, dishes that need a refill are passed over.
  return style.refills && canPay(rig_.game().config.levelDesign.refillIngredientDiamond);
}

void Player::cook(const std::string& imgName) {
  while (dishOnBoard() != imgName) {
    // Each round must change the dish, or the loop ends with an exception. A dish that does not
    // lead to imgName gets no tap at all, which also keeps partsLeft within its precondition.
    // Dialogs are not answered here.
    const std::string before = dishOnBoard();
    // Opening the mat and adding a part are two taps at most.
    for (int taps = 0; taps < 2 && dishOnBoard() == before && leadsTo(before, imgName); ++taps) addNextPart(imgName);
    if (dishOnBoard() == before) throw std::runtime_error("Cannot make " + imgName + " of \"" + before + "\".");
  }
}

void Player::dragDishTo(Vec2 point) {
  // Needs a dish on the board, as the first one shown is taken.
  rig_.drag(rig_.shown<SushiOnGeta>().at(0)->localToContent(), point, style.dragTime);
  rig_.wait(style.pace);
}

void Player::throwDishAway() {
  dragDishTo(centerOf(rig_.object("dustbin")));
}

std::string Player::dishOnBoard() const {
  const auto boards = rig_.shown<ServingBoard>();
  return !boards.empty() && boards[0]->sushiOnGeta() ? boards[0]->sushiOnGeta()->name : "";
}

void Player::tap(const DisplayObject& object) {
  rig_.tap(object);
  // A tapTime of 150 ms with a pace of 200 ms makes each tap cost 350 ms of the day.
  rig_.wait(style.tapTime + style.pace);
}

}  // namespace game
