#pragma once

#include "game/scenes/Dialog.h"
#include "game/scenes/social/requestTicket/RequestTicketView.h"

namespace game {

/// Offers two ways into the locked country that the hub has selected: tickets from friends, and one from the store.
class RequestTicketController : public Dialog {
public:
  using Dialog::Dialog;

  void createScene() override;
  void enterScene() override { view_->slideDown(); }

private:
  void askFriends();
  void buy(const std::string& countryName);
  void onTicketDelivered(const std::string& countryName);
  void close();

  Ref<RequestTicketView> view_;
};

}  // namespace game
