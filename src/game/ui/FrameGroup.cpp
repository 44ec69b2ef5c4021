/*
 * Draws the frame around the screens: a bottom bar with level, balances and store button, and the
 * stamina bar at the top. All of it hangs from one root at the screen's centre, so scaling that
 * root moves the parts in and out together. `build` has to come first; the refresh, show and hide
 * calls do nothing before it. The numbers are read from the database on a refresh, so a change
 * there shows only once a refresh is called. Taps leave as signals, and two flags hold back those
 * on the store button and the stamina bar while these are not wanted.
 */
#include "game/ui/FrameGroup.h"

#include <algorithm>

#include "game/db/DbManager.h"
#include "game/db/Queries.h"
#include "game/rules/Format.h"
#include "game/rules/LevelHelper.h"
#include "game/ui/Controls.h"
#include "game/ui/Tutorial.h"

namespace game {
namespace {

/// Every part lies along an edge of the screen, so growing to this scale carries them all off it.
constexpr double kHiddenScale = 2;
constexpr Millis kSlideTime = 300ms;
constexpr Millis kFadeOutTime = 400ms;

/// The room for a number on its plate, and how far it swells when it changes.
constexpr double kBalanceRoom = 78, kSmallestPulse = 0.1, kLargestPulse = 0.5;

/// How far a balance reaches from its plate's centre, and how much of the bottom bar the corner pieces take.
constexpr double kBalanceLeft = 64, kBalanceRight = 49;
constexpr double kLevelCorner = 90, kStoreCorner = 68;

Text& addBalance(Group& bottom, const ImageSheet& sheet, std::string_view icon, double x, double scale) {
  auto& counter = bottom.add<Group>().at(x, -22).scaled(scale);
  counter.add<Image>(sheet["main_amount"]).scaled(0.9);
  counter.add<Image>(sheet[icon]).at(-50, 0);
  return addText(counter, "0", primary(13).fitted(72)).at(2, 0);
}

void showBalance(Text& counter, double amount) {
  std::string text = format_num(amount);
  // A refresh that changes nothing visible must not make the number swell, also when two amounts
  // are formatted alike.
  if (text == counter.text()) return;
  // The new text is set first, because the swell depends on its width: 65 wide gives 78 / 65 - 1 =
  // 0.2, 30 wide is held at 0.5, and 78 or more at 0.1.
  counter.setText(std::move(text));
  // A long number swells less, so that it never spills out of its plate.
  setBouncy(counter, std::clamp(kBalanceRoom / counter.width() - 1, kSmallestPulse, kLargestPulse), 1);
}

}  // namespace

void FrameGroup::build() {
  // A second call keeps the frame that stands, with its handlers and references.
  if (isBuilt()) return;
  const engine::Screen& screen = layer_->stage().screen;
  const ImageSheet sheet = layer_->stage().assets.sheet(kMainMenuUiSheet);
  root_ = layer_->add<Group>().at(screen.center()).named("frameGroup");

  // The root's origin is the screen's centre, so this group's y = 0 is the lower edge and its
  // parts lie at negative y.
  auto& bottom = root_->add<Group>().at(0, screen.height / 2);
  const Frame tile = sheet["btm_bar"];
  // The strip is laid out in screen coordinates, and moving it back by half the width fits it to
  // the centred group.
  addTileStrip(bottom, tile, 1).at(-screen.width / 2, -tile.size.y / 2);
  buildLevel(bottom, sheet);
  buildBalances(bottom, sheet);
  buildStore(bottom, sheet);
  buildStamina(root_->add<Group>().at(0, 15 - screen.height / 2), sheet);

  // Comes last, since the photo needs the group that `buildLevel` makes.
  if (const auto sensei = getInUseSensei(db_)) setSenseiPhoto(sensei->imgName);
}

void FrameGroup::buildLevel(Group& bottom, const ImageSheet& sheet) {
  auto& corner = bottom.add<Group>().at(-bottom.stage().screen.visibleWidth() / 2, 0);
  senseiPhotoGroup = corner.add<Group>().at(35, -55).masked("assets/images/main/mask/photoMask.png");
  senseiPhotoGroup->add<Image>(sheet["sensei_bg"]);
  senseiPhotoGroup->onTap([this] { portraitTapped.emit(); });

  const BarOptions bar{
      .width = 394, .height = 4, .baseImg = sheet["exp_bar"], .fillImg = sheet["exp"], .disableBarText = true};
  xpBar = bottom.add<ProgressBar>(bar).at(0, -5);
  // The bar was added after the corner and would cover it, so the corner is brought forward again.
  corner.toFront();
  corner.add<Image>(sheet["display"]).anchored(anchor::bottomLeft);
  levelCircleText = addText(corner, "", primary(15, kBlack).fitted(22)).at(72, -29);
  corner.add<Image>(sheet["lv"]).at(72, -15);
  // Before the bar, where it hides none of a new player's first experience.
  bottom.add<Image>(sheet["xp"]).anchored(anchor::right).at(xpBar->boundsInParent().left, -5);
}

/// The plates stand at 30 %, 55 % and 80 % of the width, and close up where that would push them under the corners.
void FrameGroup::buildBalances(Group& bottom, const ImageSheet& sheet) {
  const engine::Screen& screen = bottom.stage().screen;
  // At 640 wide, with all of it visible, the edges are -230 and 252, the scale stays 1, and the
  // plates stand at -128, 32 and 192. At 480 the edges are -150 and 172, and the 322 between them
  // are less than the 339 that three plates need. The scale drops to about 0.95, and the plates
  // move to about -89, 18 and 125.
  const double left = kLevelCorner - screen.visibleWidth() / 2;
  const double right = screen.visibleWidth() / 2 - kStoreCorner;
  const double scale = std::min(1.0, (right - left) / (3 * (kBalanceLeft + kBalanceRight)));
  const double first = std::max(-0.2 * screen.width, left + kBalanceLeft * scale);
  const double last = std::min(0.3 * screen.width, right - kBalanceRight * scale);
  palPointText = addBalance(bottom, sheet, "palPoint", first, scale);
  coinCountText = addBalance(bottom, sheet, "coin", (first + last) / 2, scale);
  diamondCountText = addBalance(bottom, sheet, "diamond", last, scale);
}

void FrameGroup::buildStore(Group& bottom, const ImageSheet& sheet) {
  storeBtnGroup = bottom.add<Group>().at(bottom.stage().screen.visibleWidth() / 2, 0);
  storeBtnGroup->add<Image>(sheet["store"]).anchored(anchor::bottomRight);
  storeBtn = addButton(*storeBtnGroup, sheet, "store_off", "store_on").at(-36, -36).named("storeBtn");
  storeBtn->onTap([this] {
    // The flag changes as soon as a fade begins, so a button that is still partly visible on its
    // way out sends no more taps.
    if (isStoreBtnWanted_) storeBtnTapped.emit();
  });
  tutorial_.expose(storeBtn);
}

void FrameGroup::buildStamina(Group& top, const ImageSheet& sheet) {
  staminaBarGroup = top.add<Group>().named("staminaBarGroup");
  staminaBarGroup->add<Image>(sheet["stamina_bar"]);
  staminaNumText = addText(*staminaBarGroup, "", primary(18, rgb(140, 20, 20)).fitted(34)).at(-12, 0);
  coolDownClock = addText(*staminaBarGroup, "", primary(12, kInk).fitted(38)).anchored(anchor::left).at(10, 0);
  staminaBarGroup->add<Image>(sheet["energy"]).at(-47, 1).scaled(0.85);
  staminaBarGroup->add<Image>(sheet["add_purchase"]).at(-54, 7);
  staminaBarGroup->onTap([this] {
    if (isStaminaBarWanted_) staminaBarTapped.emit();
  });
}

void FrameGroup::refreshResources() {
  if (!isBuilt()) return;
  showBalance(*coinCountText, db_.getTotalCoin());
  showBalance(*diamondCountText, db_.getTotalDiamond());
  showBalance(*palPointText, db_.getTotalPalPoint());
  const LevelProgress progress = getLevelProgress(db_.getUserXp());
  // The goal goes in before the value, so that after a new level the gain is set against the new
  // span.
  xpBar->setGoalValue(static_cast<double>(progress.span));
  xpBar->setBarValue(static_cast<double>(progress.gained));
  levelCircleText->setText(std::to_string(progress.level));
  refreshStamina();
}

void FrameGroup::refreshStamina() {
  if (isBuilt()) staminaNumText->setText(std::to_string(db_.getTotalStamina()));
}

void FrameGroup::setCoolDownClock(std::optional<std::int64_t> seconds) {
  // Without seconds the clock is blanked and stays in place, ready for the next countdown.
  if (isBuilt()) coolDownClock->setText(seconds ? formatMinutes(*seconds) : "");
}

void FrameGroup::setSenseiPhoto(std::string_view imgName) {
  if (!isBuilt()) return;
  // The former photo is held by its own reference, because the member is about to point to the new
  // one. The new photo is added at once, and the old one fades for 200 ms before it is removed.
  if (const auto former = senseiPhoto) {
    former->tweenTo({.alpha = 0, .time = 200ms, .onComplete = [former] { former.remove(); }});
  }
  senseiPhoto = senseiPhotoGroup->add<Image>(layer_->stage().assets.sheet(kSenseiUiSheet)[imgName]).scaled(0.5);
}

void FrameGroup::showFrameGroup(bool showStamina, bool showStoreBtn) {
  if (!isBuilt()) return;
  root_->tweenTo({.scale = 1, .time = kSlideTime});
  // Both flags are set afresh on each call, so a part that was hidden on its own returns only if
  // this call asks for it.
  isStaminaBarWanted_ = showStamina;
  isStoreBtnWanted_ = showStoreBtn;
  staminaBarGroup->tweenTo({.alpha = showStamina ? 1 : 0});
  storeBtnGroup->tweenTo({.alpha = showStoreBtn ? 1 : 0});
}

void FrameGroup::hideFrameGroup() {
  // The flags stay as they are, since the parts leave the screen by distance: at a height of 320
  // the stamina bar goes from y = -145 to -290, well past the edge at -160.
  if (isBuilt()) root_->tweenTo({.scale = kHiddenScale, .time = kSlideTime});
}

void FrameGroup::hideStaminaBar() {
  if (!isBuilt()) return;
  // Set before the fade of 400 ms, so taps stop counting at once.
  isStaminaBarWanted_ = false;
  staminaBarGroup->tweenTo({.alpha = 0, .time = kFadeOutTime});
}

void FrameGroup::hideStoreBtn() {
  if (!isBuilt()) return;
  isStoreBtnWanted_ = false;
  storeBtnGroup->tweenTo({.alpha = 0, .time = kFadeOutTime});
}

}  // namespace game
