#pragma once

#include <string>

#include "game/scenes/Services.h"
#include "game/scenes/hub/mainMenu/scrolls/InviteScroll.h"

namespace game {

class MainMenuView;

/// What the invite scroll does: rewards for invited friends, sharing the player's code, and entering a friend's.
class Invitations {
public:
  Invitations(Services& game, MainMenuView& view);

  void onInviteTap();

private:
  InviteProgress progress() const;
  void onClosing();
  void onEnterCode(const std::string& code);
  void onCodeAccepted();
  void onShareTap(ShareChannel channel);
  void tweet(const std::string& text);
  void toast(std::string_view key) const;

  Services& game_;
  MainMenuView& view_;
  Ref<InviteScroll> scroll_;
  engine::Scope scope_;
};

}  // namespace game
