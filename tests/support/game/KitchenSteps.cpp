#include "support/game/KitchenSteps.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/widgets/ScrollView.h"
#include "game/ui/Ui.h"

namespace game {
namespace {

using engine::Vec2;

/// Boards drop or slide in before their buttons answer.
constexpr engine::Millis kBoardTime = 700ms;
/// From the tap on a bag until the reward can be sent away, with room to spare.
constexpr engine::Millis kDrawLimit = 15s;
/// A card is held this long before the fridge begins selling.
constexpr engine::Millis kHoldTime = 1100ms;
/// Cards farther off than this are flicked towards, and nearer ones dragged.
constexpr double kFlickDistance = 900;
/// More pages than a fridge of any size needs.
constexpr int kMostPages = 12;

/// How often a condition that looks over the whole screen is tried: the look costs more than a frame.
constexpr engine::Millis kLookAgain = 100ms;

bool lookUntil(GameRig& rig, const std::function<bool()>& condition, engine::Millis limit = 20s) {
  for (engine::Millis waited{}; waited < limit; waited += kLookAgain) {
    if (condition()) return true;
    rig.wait(kLookAgain);
  }
  return condition();
}

[[noreturn]] void fail(const GameRig& rig, const std::string& what) {
  std::string texts;
  for (const std::string& text : rig.texts()) texts += " \"" + text + "\"";
  throw std::runtime_error(what + ", at " + rig.scenes().currentName() + " " + rig.scenes().overlayName() + " with" +
                           texts);
}

void waitFor(GameRig& rig, std::string_view screen) {
  if (!rig.waitUntil([&] { return rig.isAt(screen) && !rig.scenes().isChanging(); })) {
    fail(rig, "The screen " + std::string(screen) + " does not come");
  }
  rig.wait(kBoardTime);
}

/// The part of the screen in which a scrolling strip shows its content.
engine::Box windowOf(const engine::DisplayObject& strip) {
  const auto& group = dynamic_cast<const engine::Group&>(strip);
  return group.clip ? group.toContent()(*group.clip) : strip.contentBounds();
}

engine::DisplayObject* childNamed(const engine::ScrollView& strip, std::string_view name) {
  for (const auto& child : strip.content().children()) {
    if (child->name == name) return child.get();
  }
  return nullptr;
}

engine::DisplayObject* findAnywhere(engine::DisplayObject& object, std::string_view name) {
  if (object.name == name) return &object;
  const auto* group = dynamic_cast<const engine::Group*>(&object);
  if (!group) return nullptr;
  for (const auto& child : group->children()) {
    if (auto* found = findAnywhere(*child, name)) return found;
  }
  return nullptr;
}

/// Whether the screen in front shows an object of that name: quicker to find than among all that the stage shows.
bool isShownOnScreen(const GameRig& rig, std::string_view name) {
  engine::Scene* screen = rig.scenes().current();
  const engine::DisplayObject* found = screen ? findAnywhere(*screen, name) : nullptr;
  return found && found->isShown();
}

}  // namespace

void openStore(GameRig& rig) {
  if (!press(rig, "storeBtn")) fail(rig, "The store's button is not shown");
  waitFor(rig, scene::storeController);
}

void showSideMenu(GameRig& rig) {
  if (rig.shows("gachaBtn") || !rig.shows("backBtn")) return;
  rig.tapObject("backBtn");
  if (!lookUntil(rig, [&] { return rig.shows("gachaBtn"); })) fail(rig, "The side menu does not come back");
  rig.wait(700ms);
}

void openCapsuleMachine(GameRig& rig) {
  showSideMenu(rig);
  if (!press(rig, "gachaBtn")) fail(rig, "The capsule machine's button is not shown");
  waitFor(rig, scene::gachaController);
  // The bags come down after the machine.
  rig.wait(800ms);
}

void openFridge(GameRig& rig) {
  press(rig, "fridgeBtn");
  waitFor(rig, scene::fridgeController);
  // The cards slide in.
  rig.wait(500ms);
}

void leaveFor(GameRig& rig, std::string_view screen) {
  if (!press(rig, "backBtn")) fail(rig, "No back button is shown");
  if (!rig.waitUntil([&] { return rig.isAt(screen) && !rig.scenes().isChanging() && !rig.scenes().overlay(); })) {
    fail(rig, "The back button does not lead to " + std::string(screen));
  }
  rig.wait(500ms);
}

void settle(GameRig& rig) {
  if (!rig.waitUntil([&] { return !rig.scenes().isChanging(); })) fail(rig, "The screens keep changing");
  rig.wait(300ms);
}

bool press(GameRig& rig, std::string_view name, engine::Millis limit) {
  if (!lookUntil(
          rig, [&] { return rig.shows(name) && !rig.scenes().isChanging(); }, limit))
    return false;
  rig.wait(kBoardTime);
  if (!rig.shows(name)) return false;
  rig.tapObject(name);
  return true;
}

DrawOutcome drawOnce(GameRig& rig, std::string_view bag) {
  const std::size_t toasts = rig.game().ui.toasts.shown().size();
  rig.tapObject(bag);
  const auto outcome = [&]() -> std::optional<DrawOutcome> {
    if (rig.isAt(scene::expandFridgeController)) return DrawOutcome::fridgeFull;
    if (rig.isAt(scene::getDiamondController)) return DrawOutcome::outOfDiamonds;
    if (isShownOnScreen(rig, "reward")) return DrawOutcome::drawn;
    if (rig.game().ui.toasts.shown().size() > toasts) return DrawOutcome::refused;
    return std::nullopt;
  };
  if (!lookUntil(
          rig, [&] { return outcome().has_value(); }, kDrawLimit))
    fail(rig, "A draw shows nothing");
  const DrawOutcome result = *outcome();
  if (result != DrawOutcome::drawn) {
    rig.wait(kBoardTime);
    return result;
  }
  // The reward fades in, and only then is a tap taken to send it away.
  rig.wait(1600ms);
  rig.tap(rig.stage().screen.center());
  if (!lookUntil(rig, [&] { return !isShownOnScreen(rig, "reward"); })) fail(rig, "The reward does not go away");
  rig.wait(300ms);
  return result;
}

bool bringCardIntoSight(GameRig& rig, std::string_view name) {
  auto& strip = dynamic_cast<engine::ScrollView&>(rig.object("cards"));
  std::optional<double> before;
  for (int drag = 0;; ++drag) {
    const engine::DisplayObject* card = childNamed(strip, name);
    if (!card) return false;
    const engine::Box window = windowOf(strip);
    const engine::Box bounds = card->contentBounds();
    const double centre = bounds.center().x;
    double shift = 0;
    if (bounds.left < window.left) shift = window.left - bounds.left;
    if (bounds.right > window.right) shift = window.right - bounds.right;
    // At either end of the strip a card may stand a little across the edge.
    const bool isStuck = before && std::abs(*before - centre) < 1;
    if (shift == 0 || (isStuck && window.contains({centre, window.center().y}))) return true;
    if (drag == 40) {
      fail(rig, "The card " + std::string(name) + " does not come into sight: it spans " + std::to_string(bounds.left) +
                    " to " + std::to_string(bounds.right) + " and the strip " + std::to_string(window.left) + " to " +
                    std::to_string(window.right));
    }
    before = centre;
    const double way = shift < 0 ? -1 : 1;
    if (std::abs(shift) > kFlickDistance) {
      // A flick, which carries the strip on by several cards.
      const Vec2 from{window.center().x - way * 200, window.center().y};
      rig.drag(from, from + Vec2{way * 400, 0}, 100ms);
    } else {
      // Slowly, so that the strip hardly glides on.
      const double length = way * std::min(std::abs(shift) + 20, 200.0);
      const Vec2 from{window.center().x - length / 2, window.center().y};
      rig.drag(from, from + Vec2{length, 0}, 1s);
    }
    rig.wait(800ms);
  }
}

namespace {

engine::DisplayObject& cardInSight(GameRig& rig, std::string_view name) {
  if (!bringCardIntoSight(rig, name)) fail(rig, "The store lists no " + std::string(name));
  return rig.object(name);
}

/// Taps a card of the store, and the button of the dialog that it opens, which must then close.
void buyByCard(GameRig& rig, std::string_view itemId, std::string_view dialog, std::string_view button) {
  rig.tap(cardInSight(rig, itemId));
  waitFor(rig, dialog);
  rig.tapObject(button);
  if (!rig.waitUntil([&] { return !rig.scenes().overlay(); }))
    fail(rig, "The dialog " + std::string(dialog) + " stays");
  rig.wait(300ms);
}

}  // namespace

void speedUp(GameRig& rig, std::string_view dishId) {
  const auto& card = cardInSight(rig, dishId);
  const auto buttons = rig.shown(&card);
  const auto button = std::ranges::find(buttons, "speedUpBtn", &engine::DisplayObject::name);
  if (button == buttons.end()) fail(rig, "The card of " + std::string(dishId) + " has no diamond button");
  rig.tap(**button);
  rig.wait(500ms);
  settle(rig);
}

void levelUp(GameRig& rig, std::string_view dishId) {
  buyByCard(rig, dishId, scene::levelUpSushiController, "levelUpBtn");
}

void buyDecoration(GameRig& rig, std::string_view itemId) {
  buyByCard(rig, itemId, scene::confirmBuyController, "learnBtn");
}

bool showFridgeCard(GameRig& rig, std::string_view itemId) {
  const engine::Screen& screen = rig.stage().screen;
  for (int turn = 0; turn < kMostPages; ++turn) {
    // Pages are built as the slider comes near them: one not built yet lies further on.
    const engine::DisplayObject* card = findAnywhere(rig.stage().root(), itemId);
    const double x = card ? card->contentBounds().center().x : screen.right() + screen.width;
    if (x > screen.left() && x < screen.right()) return true;
    const double way = x < screen.left() ? 1 : -1;
    const Vec2 from = screen.center() - Vec2{way * 75, 0};
    rig.drag(from, from + Vec2{way * 150, 0}, 100ms);
    rig.wait(700ms);
  }
  return false;
}

void tapInUseSwitch(GameRig& rig, std::string_view itemId) {
  if (!showFridgeCard(rig, itemId)) fail(rig, "The fridge shows no " + std::string(itemId));
  rig.tap(rig.object(itemId).localToContent({50, 20}));
  rig.wait(300ms);
}

void sellFromFridge(GameRig& rig, std::string_view itemId) {
  if (!showFridgeCard(rig, itemId)) fail(rig, "The fridge shows no " + std::string(itemId));
  const Vec2 spot = rig.object(itemId).contentBounds().center();
  rig.touch(engine::TouchPhase::began, spot);
  rig.wait(kHoldTime);
  rig.touch(engine::TouchPhase::ended, spot);
  rig.wait(400ms);
  const auto buttons = rig.shown(&rig.object(itemId));
  const auto button = std::ranges::find(buttons, "deleteBtn", &engine::DisplayObject::name);
  if (button == buttons.end()) fail(rig, "Holding the card of " + std::string(itemId) + " does not begin selling");
  rig.tap(**button);
  rig.wait(1s);
}

void expandFridge(GameRig& rig) {
  press(rig, "expandBtn");
  waitFor(rig, scene::confirmExpandController);
  rig.tapObject("expandBtn");
  rig.wait(300ms);
}

void buyDiamondsWhenShort(GameRig& rig, std::string_view productId) {
  if (!press(rig, "okBtn")) fail(rig, "The out-of-diamonds dialog has no way to the shop");
  waitFor(rig, scene::iapController);
  buyDiamondPack(rig, productId);
  rig.tapObject("backBtn");
  if (!rig.waitUntil([&] { return !rig.isAt(scene::iapController) && !rig.scenes().isChanging(); })) {
    fail(rig, "The diamond shop stays");
  }
  rig.wait(kBoardTime);
}

void buyDiamondPack(GameRig& rig, std::string_view productId) {
  const std::size_t purchases = rig.phone.store.purchases.size();
  if (!press(rig, productId)) fail(rig, "The shop shows no " + std::string(productId));
  if (rig.phone.store.purchases.size() == purchases)
    fail(rig, "The tile of " + std::string(productId) + " buys nothing");
  rig.phone.store.answer();
  rig.wait(500ms);
}

}  // namespace game
