/*
 * Moves two door halves, with a logo over them, as splash screen and as curtain. The first call of
 * `renderDoorsWithLogo` builds the doors, and later calls reuse them; until then sliding them does
 * nothing. The splash goes from loading messages to the enter button, and a tap there removes the
 * logo and opens the doors. After that `closeDoor` and `openDoor` slide the same images for a
 * change of screen. The left door's position serves as the state that `isOpen` reads.
 */
#include "game/ui/Doors.h"

#include <algorithm>

#include "game/i18n/I18n.h"
#include "game/ui/Controls.h"

namespace game {
namespace {

constexpr char kLogoSheet[] = "country/country_logo";
constexpr Vec2 kDoorSize{284, 384};
constexpr Millis kSlideTime = 300ms;
constexpr Millis kRestWhenShut = 500ms;
constexpr Millis kMessageTime = 1500ms;
constexpr int kMessageCount = 10;
constexpr double kTiny = 0.01;

// Running tweens go first, since the button's wobble would otherwise fight over the scale. For a
// tap in the first 300 ms this also drops the pending step that makes the button visible.
void shrinkAway(DisplayObject& object) {
  object.cancelTweens();
  object.tweenTo({.scale = kTiny, .ease = Ease::inElastic, .onComplete = [&object] { object.remove(); }});
}

}  // namespace

Doors::Doors(Group& layer, const I18n& i18n, Edition edition)
    : layer_(layer), i18n_(i18n), isJapan_(edition == Edition::Japan) {}

void Doors::renderDoorsWithLogo() {
  shutAtOnce();
  const auto message = [this](int index) {
    // Index 0 gives message 1, index 9 gives message 10, and index 10 starts again at 1.
    return i18n_("loadingmessage" + std::to_string(index % kMessageCount + 1));
  };
  if (!loadingStrip_) {
    engine::Stage& stage = layer_->stage();
    loadingStrip_ = layer_->add<Group>().at(stage.screen.center()).movedBy(0, 120);
    const double width = loadingStrip_->add<Image>(stage.assets.sheet(kLogoSheet)["loading"]).width();
    loadingText_ =
        addText(*loadingStrip_, message(0), primary(17).embossed().fitted(0.88 * width)).named("loadingText");
  }
  // The strip and its text may be left from an earlier call, so the old timer is ended before a
  // new one drives the same text.
  messageTimer_.cancel();
  messageTimer_ =
      loadingText_->every(kMessageTime, [=, this] { loadingText_->setText(message(messageTimer_.count())); });
}

void Doors::renderDoorsWithLogo(const engine::Scope& owner, std::function<void()> onEnter) {
  shutAtOnce();
  // The loading strip lies where the button comes, and has nothing more to tell.
  if (const auto strip = std::exchange(loadingStrip_, {})) {
    messageTimer_.cancel();
    // The member is already empty, so a later loading screen builds a new strip and does not pick
    // up the fading one.
    strip->tweenTo({.alpha = 0, .time = 250ms, .onComplete = [strip] { strip.remove(); }});
  }

  engine::Stage& stage = layer_->stage();
  auto& button = layer_->add<Group>().at(stage.screen.center()).movedBy(0, isJapan_ ? 120 : 100).hidden();
  addButton(button, stage.assets.sheet(kLogoSheet), "enter", "enter", i18n_("enter"), primary(20));
  const Ref<Group> popping = button.scaled(kTiny);
  // The wait of 300 ms outlasts the strip's fade of 250 ms, so the two are not seen on top of each
  // other.
  button.tweenTo({.time = 300ms, .onComplete = [popping] {
                    popping->isVisible = true;
                    // The wobble starts only after the button has grown, because it takes the
                    // scale it finds as its base.
                    popping->tweenTo(
                        {.scale = 1, .ease = Ease::outElastic, .onComplete = [popping] { setJellyBounce(*popping); }});
                  }});

  // Covers the whole screen, and the button has no tap handler of its own, so it does not matter
  // where the player taps.
  auto& catcher = layer_->addHitArea(stage.screen.visibleSize(), stage.screen.center());
  catcher.swallowInput();
  catcher.onTap([this, &catcher, popping, onEnter = owner.guard(std::move(onEnter))] {
    // The shut doors swallow the taps that follow.
    catcher.remove();
    enter(popping, onEnter);
  });
}

void Doors::enter(Ref<Group> button, const std::function<void()>& onEnter) {
  isFirstSplashClose_ = true;
  if (logo_) shrinkAway(*logo_);
  shrinkAway(*button);
  // The doors stay shut for another 500 ms while `onEnter` runs at once, which lets the next
  // screen be set up behind them.
  layer_->after(500ms, [this] { openDoor(); });
  onEnter();
}

void Doors::closeDoor(const engine::Scope& owner, std::function<void()> onClosed) {
  if (!leftDoor_) return;
  const double middle = layer_->stage().screen.center().x;
  slideTo(middle, middle);
  // The callback comes 300 + 500 = 800 ms after the start, when the doors have come to rest.
  if (onClosed) layer_->stage().timers.after(owner, kSlideTime + kRestWhenShut, std::move(onClosed));
}

void Doors::openDoor() {
  if (!leftDoor_) return;
  loadingStrip_.remove();
  const engine::Screen& screen = layer_->stage().screen;
  slideTo(screen.left(), screen.right());
}

bool Doors::isOpen() const {
  return !leftDoor_ || leftDoor_->x <= layer_->stage().screen.left();
}

void Doors::build() {
  engine::Stage& stage = layer_->stage();
  // Two halves must cover the visible width: 640 needs 320 each, while 480 keeps the 284 of
  // `kDoorSize`.
  const double width = std::max(kDoorSize.x, stage.screen.visibleWidth() / 2);
  for (Ref<Image>* door : {&leftDoor_, &rightDoor_}) {
    *door = layer_->add<Image>("assets/images/main/ui/door_left.png").sized(width, kDoorSize.y).anchored(anchor::right);
    (*door)->swallowInput();
  }
  // Mirrored around its anchor, the right door has its anchored edge on the left. Both doors
  // therefore meet when they share one x, and are out of sight at the screen's two edges.
  rightDoor_->xScale = -1;
  logo_ = layer_->add<Image>(stage.assets.sheet(kLogoSheet)[isJapan_ ? "logo_japan" : "logo"]);
  logo_->at(stage.screen.center()).movedBy(0, isJapan_ ? -30 : 0).tweenFrom({.scale = kTiny, .ease = Ease::outElastic});
}

void Doors::shutAtOnce() {
  if (!leftDoor_) build();
  for (const auto& door : {leftDoor_, rightDoor_}) {
    // A slide still under way would otherwise carry the doors off again.
    door->cancelTweens();
    door->at(layer_->stage().screen.center());
  }
}

void Doors::slideTo(double left, double right) {
  leftDoor_->tweenTo({.x = left, .time = kSlideTime, .ease = Ease::outBounce});
  rightDoor_->tweenTo({.x = right, .time = kSlideTime, .ease = Ease::outBounce});
}

}  // namespace game
