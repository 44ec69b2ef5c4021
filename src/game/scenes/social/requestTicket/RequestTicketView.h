#pragma once

#include "game/scenes/social/SocialControls.h"

namespace game {

struct TicketOffer;

/// A board with the two ways into a country and the tickets collected on its left, and what the country holds on its
/// right. It waits above the screen until it is slid down.
class RequestTicketView : public engine::Fluent<RequestTicketView, Group> {
public:
  RequestTicketView(engine::Stage& stage, const I18n& i18n, const TicketOffer& offer, const ProfilePictures& pictures);

  void slideDown();
  void slideUp(std::function<void()> onDone);

  Ref<Button> closeBtn, requestTicketBtn, unlockTicketBtn;

private:
  Ref<Group> boardGroup_;
};

}  // namespace game
