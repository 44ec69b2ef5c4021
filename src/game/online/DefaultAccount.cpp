#include "game/online/DefaultAccount.h"

#include "device/Credentials.h"
#include "device/System.h"
#include "game/db/DbManager.h"
#include "game/db/Journal.h"
#include "game/online/Resender.h"

namespace game {

DefaultAccount::DefaultAccount(Parse& parse, Resender& resender, DbManager& db, device::Credentials& credentials,
                               device::SecureRandom& random, const device::System& system)
    : parse_(parse), resender_(resender), db_(db), credentials_(credentials), random_(random), system_(system) {}

void DefaultAccount::defaultLogin(const engine::Scope& owner, OnResult<UserRecord> onResult) {
  const OnResult<UserRecord> report = owner.guard(std::move(onResult));
  const DbSettings& settings = db_.dbSettings;
  if (settings.defaultUsername.value_or("").empty()) {
    const NewUser user = newUser();
    return signUp(user, [=, this](const ParseResult<UserRecord>& result) {
      if (!result.succeeded()) return report(result);
      remember(user.credential, [=] { report(result); });
    });
  }

  const std::string username = *settings.defaultUsername;
  if (!settings.defaultPassword.value_or("").empty()) {
    const Credential credential{username, *settings.defaultPassword};
    return remember(credential, [=, this] { login(credential, report); });
  }
  credentials_.load(username, scope_, [=, this](const std::optional<std::string>& password) {
    if (password.value_or("").empty()) return report({});
    login({username, *password}, report);
  });
}

void DefaultAccount::signUp(const NewUser& user, const OnResult<UserRecord>& onResult) {
  parse_.signUp(user, scope_, [=, this](const ParseResult<UserRecord>& result) {
    if (result.isError) return resender_.showNetworkAlert(scope_, [=, this] { signUp(user, onResult); });
    // Most likely the name was taken by an earlier try whose answer got lost.
    if (result.code == Parse::kUsernameTaken) return login(user.credential, onResult);
    onResult(result);
  });
}

void DefaultAccount::login(const Credential& credential, const OnResult<UserRecord>& onResult) {
  parse_.login(credential, scope_, [=, this](const ParseResult<UserRecord>& result) {
    if (result.isError) return resender_.showNetworkAlert(scope_, [=, this] { login(credential, onResult); });
    onResult(result);
  });
}

/// The name is saved only once the password is safe: a name without its password could never sign in again.
void DefaultAccount::remember(const Credential& credential, std::function<void()> then) {
  credentials_.store(credential.username, credential.password, scope_,
                     [this, username = credential.username, then](bool stored) {
                       if (stored) {
                         db_.dbSettings.defaultUsername = username;
                         db_.dbSettings.defaultPassword.reset();
                         db_.saveDbSettings();
                       }
                       then();
                     });
}

/// The balances leave out what waits in the journal, since the first push adds it.
NewUser DefaultAccount::newUser() {
  const ChangeSet waiting = getAllOperations(db_);
  return {.credential = generateRandomCredential(random_, system_.info()),
          .deviceId = system_.info().deviceId,
          .coin = db_.getTotalCoin() - waiting.earnedCoin,
          .diamond = db_.getTotalDiamond() - waiting.usedDiamond,
          .palPoint = db_.getTotalPalPoint() - waiting.palPoint,
          .userXp = db_.getUserXp() - waiting.userXp};
}

}  // namespace game
