#pragma once

#include "engine/base/Signal.h"
#include "game/online/Parse.h"

namespace device {
class Credentials;
class SecureRandom;
}  // namespace device

namespace game {

class Resender;

/// The anonymous backend account: its name is in the settings record, its password in the protected storage. When the
/// backend no longer knows it, or its password is lost, an account is made anew from the saved game.
class DefaultAccount {
public:
  DefaultAccount(Parse& parse, Resender& resender, DbManager& db, device::Credentials& credentials,
                 device::SecureRandom& random, const device::System& system);

  /// Signs in, creating the account when none is stored. A network failure shows an alert and tries again, so a
  /// failed result is a refusal.
  void defaultLogin(const engine::Scope& owner, OnResult<UserRecord> onResult);

  /// Makes an anonymous account anew from the saved game, in place of one that is gone for good, and signs in to it.
  void renew(const engine::Scope& owner, OnResult<UserRecord> onResult);

  /// An account has been made in place of one that is gone for good.
  engine::Signal<> renewed;

private:
  void signUp(const NewUser& user, const OnResult<UserRecord>& onResult);
  void login(const Credential& credential, const OnResult<UserRecord>& onResult);
  void renew(const OnResult<UserRecord>& onResult);
  void remember(const Credential& credential, std::function<void()> then);
  void saveName(const std::string& username);
  NewUser newUser(const Credential& credential);

  Parse& parse_;
  Resender& resender_;
  DbManager& db_;
  device::Credentials& credentials_;
  device::SecureRandom& random_;
  const device::System& system_;
  engine::Scope scope_;
};

}  // namespace game
