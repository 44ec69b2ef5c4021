#pragma once

#include "backend/Context.h"
#include "backend/accounts/User.h"

namespace backend {

/// The slow half of a sign-up or a sign-in, done before the request takes the server's lock.
struct PasswordProof {
  std::optional<std::string> newHash;      ///< Of a new account's password.
  std::optional<std::string> matchedHash;  ///< The stored hash that a sign-in's password was found to match.
};

/// Players' accounts, their sessions and the invitations between them.
class Accounts {
public:
  explicit Accounts(const Context& context) : context_(context), store_(context.store) {}

  /// Makes an account from a user name and the password's `proof`, or signs in with the identity in `authData`.
  Response signUp(Json fields, const PasswordProof& proof);
  Response logIn(const std::string& username, const PasswordProof& proof);

  /// Outside the lock: the hash of a sign-up's password.
  PasswordProof hashOfNewPassword(const Json& fields) const;
  /// Outside the lock: checks a sign-in's password against the hash that `passwordHashOf` read.
  PasswordProof checkPassword(const std::string& password, const std::optional<std::string>& storedHash) const;
  /// None for an unknown name, and for an account that signs in with an identity alone.
  std::optional<std::string> passwordHashOf(const std::string& username);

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
