/*
 * Builds the ticket board from a TicketOffer that is read only during construction. Choices and
 * ticket slots go to the left column and the country's contents to a panel on the right. All of it
 * hangs under boardGroup_, which the two slides move as one while the backdrop stays still. The
 * buttons are only made here; their answers are connected by the owner.
 */
#include "game/scenes/social/requestTicket/RequestTicketView.h"

#include "game/i18n/I18n.h"
#include "game/scenes/social/requestTicket/RequestTicketModel.h"

namespace game {
namespace {

// Drawn however many tickets there are: with one ticket two slots stay empty, and a fourth ticket
// is not shown.
constexpr std::size_t kTicketSlots = 3;
constexpr int kNewSushisPerCountry = 30;
constexpr double kLeftColumn = -86;

constexpr Color kGreyLabel = rgb(190, 190, 190);

// Makes one of the two choices. An enabled one gets an arrow just past its right edge, a disabled
// one is tinted grey and takes no touch handler.
Button& addChoice(Group& board, std::string label, double y, bool isEnabled) {
  const ImageSheet sheet = board.stage().assets.sheet(kMainMenuUiSheet);
  const Style style = primary(12, isEnabled ? kWhite : kGreyLabel);
  auto& button = addButton(board, sheet, "btn_on", "btn_off", std::move(label), style).scaled(1.1).at(kLeftColumn, y);
  if (isEnabled) {
    addPointingArrow(board, {button.boundsInParent().right + 4, y});
    // The label greys while the button is held down, and leaves the touch to the button.
    button.onTouch([&button](const engine::Touch& touch) {
      // A finger outside the button's bounds does not count as holding it, so the label is white
      // again even before the touch ends.
      const bool isHeld = !touch.isOver() && button.localBounds().contains(button.contentToLocal(touch.position));
      button.label()->filled(isHeld ? kGreyLabel : kWhite);
      return false;
    });
  } else {
    button.setEnabled(false);
    button.image().tint = rgb(128, 128, 128);
  }
  return button;
}

void addTicketSlots(Group& board, const std::vector<std::string>& tickets, const ProfilePictures& pictures) {
  const ImageSheet sheet = board.stage().assets.sheet(kHelperSheet);
  for (std::size_t index = 0; index < kTicketSlots; ++index) {
    // Subtracting 1.0 centres the slots on the column, at x = -141, -86 and -31. The double
    // matters: 0 - 1 in std::size_t would wrap to a huge number.
    auto& slot = board.add<Group>().at(kLeftColumn + 55 * (index - 1.0), -42);
    slot.add<Rectangle>(Vec2{40, 40}, rgb(255, 250, 240));
    const bool isCollected = index < tickets.size();
    if (isCollected) {
      pictures.add(slot, tickets[index], 40);
    } else {
      slot.add<Image>(sheet["helper_icon_pass"]).scaled(0.9);
    }
    // Added after the picture, so that the frame lies over its edges.
    slot.add<Image>(sheet["helper_frame"]);
    if (!isCollected) continue;
    auto& check = slot.add<Image>(sheet["helper_confirm"]).at(17, 16).scaled(0.1);
    // The marks pop up one after another, after 450, 700 and 950 ms, each growing from a tenth of
    // its size.
    check.tweenTo({.scale = 1, .delay = 450ms + 250ms * index, .ease = Ease::outBack});
  }
}

void addContents(Group& board, const I18n& i18n, const TicketOffer& offer) {
  auto& panel = board.add<Group>().at(94, 20);
  panel.add<Rectangle>(Vec2{150, 170}, rgb(92, 46, 20, 215)).rounded(10);
  addText(panel, i18n("youwillunlock"), primary(17, GOLDCOLOR).fitted(132)).at(0, -62);
  panel.add<engine::Line>(Vec2{-62, -44}, Vec2{62, -44}, GOLDCOLOR.withAlpha(0.5));

  // The rows fall at y = -18, 18 and 54.
  double y = -18;
  for (const std::string& line : {i18n("ndeco", offer.totalDecoCount), i18n("nnewsushis", kNewSushisPerCountry),
                                  i18n("nstages", offer.totalUnlockLocations)}) {
    panel.add<Circle>(3, GOLDCOLOR).at(-61, y + 1);
    addText(panel, line, primary(15).fitted(120)).anchored(anchor::left).at(-52, y);
    y += 36;
  }
}

}  // namespace

RequestTicketView::RequestTicketView(engine::Stage& stage, const I18n& i18n, const TicketOffer& offer,
                                     const ProfilePictures& pictures)
    : Fluent(stage) {
  addDimLayer(*this, 100 / 255.0);
  boardGroup_ = add<Group>().at(0, -stage.screen.height);
  auto& board = boardGroup_->add<Group>().at(stage.screen.center());
  closeBtn = addCloseButton(board, board.add<Image>(kFriendsBoard).scaled(1.2));
  const Style title = secondary(30, GOLDWHITEGRAD).outlined(2, kInk).shadowed().fitted(300);
  const std::string country = i18n.displayName(offer.regionId, i18n(offer.countryName));
  addText(board, i18n("unlocknewcountry", country), title).at(0, -95);
  addTicketSlots(board, offer.tickets, pictures);
  addContents(board, i18n, offer);
  // The reference is set even when the choice is greyed. The ticket from the store below does not
  // depend on the country before.
  requestTicketBtn =
      addChoice(board, i18n("requestticket"), 18, offer.isPrevCountryCompleted).named("requestTicketBtn");
  unlockTicketBtn = addChoice(board, i18n("unlockticket"), 72, true).named("unlockTicketBtn");
}

void RequestTicketView::slideDown() {
  boardGroup_->tweenTo({.y = 0, .ease = Ease::outBack});
}

void RequestTicketView::slideUp(std::function<void()> onDone) {
  boardGroup_->tweenTo({.y = -stage().screen.height, .ease = Ease::inBack, .onComplete = std::move(onDone)});
}

}  // namespace game
