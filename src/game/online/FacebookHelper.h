#pragma once

#include "game/online/FacebookLogin.h"

namespace game {

/// What the player does among friends: requests, gifts and posts. An operation that needs an identity links one first,
/// with toasts, and reports a failure when that fails.
class FacebookHelper : public FacebookLogin {
public:
  using OnOutcome = std::function<void(bool succeeded)>;

  using FacebookLogin::FacebookLogin;

  /// Shows the request dialog, in which the player picks the recipients unless `toIds` names them. `onLogin` hears of a
  /// login that had to be made on the way. When the social network turns a linked player away, nothing is called back.
  void sendAppRequest(AppRequestKind kind, const engine::Scope& owner, OnOutcome onOutcome = {},
                      const std::vector<std::string>& toIds = {}, OnResult<UserRecord> onLogin = {});

  /// Gives the requests received, or nothing on any failure.
  void getAllAppRequests(const engine::Scope& owner,
                         std::function<void(const std::optional<std::vector<AppRequestRecord>>&)> onRequests);

  /// Deletes all in one batch. When the social network turns a linked player away, nothing is called back.
  void deleteRequests(const std::vector<std::string>& requestIds, const engine::Scope& owner, OnOutcome onOutcome);

  /// Shows the feed dialog, and tells whether the post was made.
  void shareInviteCode(const std::string& code, const engine::Scope& owner, OnOutcome onOutcome = {});

  /// Posts the story of a new recipe. It asks the player nothing, and comes to nothing without a login in this run.
  void submitLearnedSushi(const std::string& name, const std::string& imgName);

  std::string getImageLink(const std::string& facebookId, int size = 200) const;

private:
  /// What follows each way in which an operation's login can end.
  struct Steps {
    const char* permission = kReadPermission;
    std::function<void()> onLinkFailed;
    OnResult<UserRecord> onLinked = [](const auto&) {};
    std::function<void()> onTurnedAway = [] {};
    std::function<void()> onLoggedIn;
  };

  void run(const Steps& steps);
  void logIn(const Steps& steps);

  /// An operation goes on when its caller has gone; only the callbacks are dropped.
  engine::Scope operations_;
};

}  // namespace game
