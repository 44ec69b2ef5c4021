/*
 * Builds three panels inside one masked board and slides between them by tweening x. The status
 * panel starts in the middle; the other two wait one board's width to the right, and a choice
 * brings one of them in while the status goes out to the left. The class itself only moves panels:
 * closing, asking and paying are left to whoever holds the buttons it exposes.
 */
#include "game/scenes/kitchen/refillStamina/RefillStaminaView.h"

#include "game/i18n/I18n.h"
#include "game/rules/Format.h"
#include "game/ui/Controls.h"

namespace game {
namespace {

constexpr double kBoardWidth = 320;
constexpr double kTextWidth = 220;
constexpr double kMaskScale = 1.25;
constexpr double kChoiceScale = 1.2;
constexpr Millis kSlideTime = 200ms;

/// Inside the board's frame, since a panel is cut off at its edge.
Button& addPanelCloseButton(Group& panel) {
  return addCloseButton(panel).at(138, -94);
}

}  // namespace

RefillStaminaView::RefillStaminaView(engine::Stage& stage, const I18n& i18n, int rechargeTime, int price)
    : Fluent(stage), sheet_(stage.assets.sheet(kMainMenuUiSheet)) {
  addDimLayer(*this, 0.59);
  auto& board = add<Group>().at(stage.screen.center());
  board.add<Image>(kFriendsBoard);
  // The status panel stays visible when it has moved to -320, and it is the mask that keeps it out
  // of sight there.
  auto& panels = board.add<Group>().masked("assets/images/game/mask/big_bg_mask.png");
  panels.maskScaleX = panels.maskScaleY = kMaskScale;
  // All three must exist before buildStatus() runs, since its choices are bound to the panels they
  // open.
  status_ = panels.add<Group>();
  invite_ = panels.add<Group>().at(kBoardWidth, 0).hidden();
  convert_ = panels.add<Group>().at(kBoardWidth, 0).hidden();
  buildStatus(i18n, rechargeTime);
  buildInvite(i18n);
  buildConvert(i18n, price);
}

void RefillStaminaView::buildStatus(const I18n& i18n, int rechargeTime) {
  Group& panel = *status_;
  // With nothing to recharge, no button leads to the convert panel. The panel is built all the
  // same, so convertStaminaBtn is set in either case.
  const bool isStaminaFull = rechargeTime <= 0;
  if (isStaminaFull) {
    addText(panel, i18n("staminafull"), primary(22, kInk).fitted(kTextWidth + 30).embossed()).at(0, -30);
  } else {
    addBoardTitle(panel, i18n("outofstamina"), kTextWidth).at(0, -78);
    panel.add<Image>(sheet_["power_low"]).at(-62, -22);
    addText(panel, i18n("staminarechargein"), primary(14, kInk).fitted(120)).at(36, -37);
    panel.add<Image>(sheet_["countdown_box"]).scaled(1.4).at(36, -11);
    addText(panel, formatMinutes(rechargeTime), primary(16, kInk).fitted(70)).at(36, -11);
    auto& convertBtn = addChoice(i18n("morestaminanow"), *convert_, 75).named("convertBtn");
    convertBtn.add<Image>(sheet_["energy"]).scaled(0.8).at(-66, 0);
  }
  auto& inviteBtn = addChoice(i18n("invitefriends"), *invite_, 35).named("inviteBtn");
  inviteBtn.add<Image>(sheet_["facebook"]).at(-66, 0);
  closeBtn = addPanelCloseButton(panel);
}

Button& RefillStaminaView::addChoice(std::string label, Group& panel, double y) {
  auto& button = addButton(*status_, sheet_, "btn_on", "btn_off").scaled(kChoiceScale).at(0, y);
  // The panel is held by reference and compared by address in slideLeft(), so it has to be the one
  // in invite_ or convert_.
  button.labelled(std::move(label), primary(13).fitted(112), {8, 0}).onTap([this, &panel] { slideLeft(panel); });
  addPointingArrow(*status_, {110, y});
  return button;
}

void RefillStaminaView::buildInvite(const I18n& i18n) {
  fillPanel(*invite_, i18n("askfriends"), "facebook_logo", i18n("askfriendsforstamina"));
  auto& place = invite_->add<Group>().scaled(kChoiceScale).at(0, 70);
  sendStaminaBtn = addButton(place, sheet_, "btn_on", "btn_off", i18n("requeststamina")).named("sendStaminaBtn");
  setBouncy(*sendStaminaBtn, 0.03);
}

void RefillStaminaView::buildConvert(const I18n& i18n, int price) {
  fillPanel(*convert_, i18n("morestaminanow"), "power_add", i18n("refillstaminawithndiamonds", price));
  convertStaminaBtn = addButton(*convert_, sheet_, "btn_on", "btn_off").at(0, 70).named("convertStaminaBtn");
  addShineToButton(renderBtnWithDiamond(*convertStaminaBtn, std::to_string(price)), kLongBtnMask).scaled(1.6);
}

void RefillStaminaView::fillPanel(Group& panel, std::string title, std::string_view picture, std::string message) {
  addText(panel, std::move(title), primary(22, kInk).fitted(kTextWidth).embossed()).at(0, -78);
  panel.add<Image>(sheet_[picture]).at(0, -26);
  addText(panel, std::move(message), primary(15, kInk).wrapped(250, 36)).at(0, 27);
  // This button goes back to the status panel; only the status panel's own is published as
  // closeBtn.
  addPanelCloseButton(panel).onTap([this] { slideRight(); });
}

void RefillStaminaView::slideLeft(Group& panel) {
  status_->tweenTo({.x = -kBoardWidth, .time = kSlideTime});
  for (const auto& each : {invite_, convert_}) {
    // Both panels move to the same place, so the one that wasn't chosen must be hidden or it would
    // show as well.
    each->isVisible = each.get() == &panel;
    each->tweenTo({.x = 0, .time = kSlideTime});
  }
}

void RefillStaminaView::slideRight() {
  status_->tweenTo({.x = 0, .time = kSlideTime});
  // Visibility is left alone, so the open panel stays in view while it slides out; the next
  // slideLeft() sets it anew.
  for (const auto& each : {invite_, convert_}) each->tweenTo({.x = kBoardWidth, .time = kSlideTime});
}

}  // namespace game
