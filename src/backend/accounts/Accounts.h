#pragma once

#include "backend/Context.h"
#include "backend/accounts/User.h"

namespace backend {

/// Players' accounts, their sessions and the invitations between them.
class Accounts {
public:
  explicit Accounts(const Context& context) : context_(context), store_(context.store) {}

  /// Makes an account from a user name and a password, or signs in with the identity in `authData`.
  Response signUp(Json fields);
  Response logIn(const std::string& username, const std::string& password);

  /// Applies the changes, or links the identity in `authData`. An update whose id was seen before changes nothing.
  Response update(User user, Json changes, const std::string& requestId);

  /// Records, for both, that `user` entered another player's invite code.
  void acceptInvitation(const User& user, const std::string& inviteCode);

  /// Refuses a token that opens no session.
  User userOfSession(const std::string& token);

private:
  Response signInWithIdentity(const std::string& facebookId, const Json& fields);
  User create(User user, const Json& fields);
  void link(User& user, const std::string& facebookId);
  void save(const User& user);

  /// Takes the identity out of a request's fields, once the social network has vouched for its token.
  std::optional<std::string> takeIdentity(Json& fields);

  bool isRepeated(const User& user, const std::string& requestId);
  std::string openSession(const User& user);

  /// The whole record with a new session, as its owner gets it.
  Json signedInRecord(const User& user);

  std::optional<User> findByName(const std::string& username);
  std::optional<User> findByIdentity(const std::string& facebookId);

  const Context& context_;
  Store& store_;
};

}  // namespace backend
