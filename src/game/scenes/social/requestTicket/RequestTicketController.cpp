#include "game/scenes/social/requestTicket/RequestTicketController.h"

#include "game/config/Config.h"
#include "game/online/FacebookHelper.h"
#include "game/online/PurchaseHelper.h"
#include "game/scenes/SceneParams.h"
#include "game/scenes/SceneState.h"
#include "game/scenes/social/requestTicket/RequestTicketModel.h"
#include "game/ui/Ui.h"

namespace game {

void RequestTicketController::createScene() {
  announce();
  const TicketOffer offer = getTicketOffer(db, state.selectedCountry.value());
  view_ = add<RequestTicketView>(i18n, offer, ProfilePictures(ui.networkImages, game.facebook));
  ui.frameGroup.hideFrameGroup();

  answerWith(*view_->closeBtn, [this] { close(); });
  if (offer.isPrevCountryCompleted) answerWith(*view_->requestTicketBtn, [this] { askFriends(); });
  view_->unlockTicketBtn->onTap([this, countryName = offer.countryName] { buy(countryName); });
}

void RequestTicketController::askFriends() {
  const auto* given = params<RequestTicketParams>();
  // The dialog is gone long before a login ends, so the request belongs to the screen beneath.
  game.facebook.sendAppRequest(AppRequestKind::RequestTicket, *scenes.current(), {}, {},
                               given ? given->onLogin : nullptr);
  close();
}

void RequestTicketController::buy(const std::string& countryName) {
  if (game.config.settings.device.simulator) {
    if (game.purchases.grantTicket(countryName)) onTicketDelivered(countryName);
    return;
  }
  game.purchases.addListener(*this, [this](const PurchaseResult& result) {
    // Diamonds bought earlier may arrive now, and they open no country.
    if (const auto* unlocked = std::get_if<std::string>(&result.value)) onTicketDelivered(*unlocked);
  });
  game.purchases.purchase(game.purchases.ticketId(countryName));
}

void RequestTicketController::onTicketDelivered(const std::string& countryName) {
  // The hub must hear of it even when the board is already on its way out.
  state.unlockCountry = countryName;
  answer([this] { close(); });
}

void RequestTicketController::close() {
  view_->slideUp([this] { hide(); });
}

}  // namespace game
