#pragma once

#include "engine/base/Scope.h"
#include "game/scenes/SceneParams.h"
#include "game/scenes/Services.h"

namespace game {

class MainMenuView;

/// The player's account as the hub deals with it: linking it to the social network, and the friends' leaderboards.
class HubAccount {
public:
  HubAccount(Services& game, MainMenuView& view) : game_(game), view_(view) {}

  /// Links the account, unless it is linked. The hub takes no touches until the answer has come.
  void logIn(std::function<void()> onAnswered);
  /// For a request to friends, which may have to link the account on its way.
  OnResult<UserRecord> loginListener();

  void refreshLeaderboards();
  /// Empty while a fetch is under way, and after one that failed.
  const Leaderboards& allLeaderboards() const { return allLeaderboards_; }

private:
  void onLoginResult(const ParseResult<UserRecord>& result);
  void applyLeaderboards(const std::vector<HighScore>& rows);

  Services& game_;
  MainMenuView& view_;
  Leaderboards allLeaderboards_;
  engine::Scope scope_, fetch_;
};

}  // namespace game
