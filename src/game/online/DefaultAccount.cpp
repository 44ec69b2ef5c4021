#include "game/online/DefaultAccount.h"

#include "device/Credentials.h"
#include "device/System.h"
#include "game/db/DbManager.h"
#include "game/db/Journal.h"
#include "game/db/Queries.h"
#include "game/online/Resender.h"

namespace game {

DefaultAccount::DefaultAccount(Parse& parse, Resender& resender, DbManager& db, device::Credentials& credentials,
                               device::SecureRandom& random, const device::System& system)
    : parse_(parse), resender_(resender), db_(db), credentials_(credentials), random_(random), system_(system) {}

void DefaultAccount::defaultLogin(const engine::Scope& owner, OnResult<UserRecord> onResult) {
  const OnResult<UserRecord> report = owner.guard(std::move(onResult));
  const DbSettings& settings = db_.dbSettings;
  if (settings.defaultUsername.value_or("").empty()) {
    const NewUser user = newUser(generateRandomCredential(random_, system_.info()));
    return signUp(user, [=, this](const ParseResult<UserRecord>& result) {
      if (!result.succeeded()) return report(result);
      remember(user.credential, [=] { report(result); });
    });
  }

  // Such a refusal will never change: the backend's accounts were lost or made anew, or the password was.
  const OnResult<UserRecord> renewing = [=, this](const ParseResult<UserRecord>& result) {
    if (result.code == Parse::kInvalidLogin) return renew(report);
    report(result);
  };
  const std::string username = *settings.defaultUsername;
  if (!settings.defaultPassword.value_or("").empty()) {
    const Credential credential{username, *settings.defaultPassword};
    return remember(credential, [=, this] { login(credential, renewing); });
  }
  credentials_.load(username, scope_, [=, this](const std::optional<std::string>& password) {
    if (password.value_or("").empty()) return renew(report);
    login({username, *password}, renewing);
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

void DefaultAccount::renew(const engine::Scope& owner, OnResult<UserRecord> onResult) {
  renew(owner.guard(std::move(onResult)));
}

/// The new account is the saved game's, which keeps all it has. Its password is put away first: storage that takes
/// none would leave the account lost again at the next start, and another made in its place.
void DefaultAccount::renew(const OnResult<UserRecord>& onResult) {
  const Credential credential = generateRandomCredential(random_, system_.info());
  credentials_.store(credential.username, credential.password, scope_, [=, this](bool stored) {
    if (!stored) return onResult({});
    signUp(newUser(credential), [=, this](const ParseResult<UserRecord>& result) {
      if (result.succeeded()) {
        saveName(credential.username);
        renewed.emit();
      }
      onResult(result);
    });
  });
}

/// The name is saved only once the password is safe: a name without its password could never sign in again.
void DefaultAccount::remember(const Credential& credential, std::function<void()> then) {
  credentials_.store(credential.username, credential.password, scope_,
                     [this, username = credential.username, then](bool stored) {
                       if (stored) saveName(username);
                       then();
                     });
}

void DefaultAccount::saveName(const std::string& username) {
  db_.dbSettings.defaultUsername = username;
  db_.dbSettings.defaultPassword.reset();
  db_.saveDbSettings();
}

/// The balances leave out what waits in the journal, since the first push adds it. The lists are the saved game's as
/// they are, as a push sends them.
NewUser DefaultAccount::newUser(const Credential& credential) {
  ChangeSet waiting = getAllOperations(db_);
  std::vector<std::string> drawn;
  for (const ItemRecord& dish : getLearnedAndLearningSushis(db_)) drawn.push_back(dish.parseId);
  AccountAmounts amounts;
  forEachAmount(
      [&](const auto& amount) { amounts.*amount.sent = db_.dbSettings.*amount.kept - waiting.*amount.change; });
  return {.credential = credential,
          .deviceId = system_.info().deviceId,
          .amounts = amounts,
          .learnedSushi = std::move(drawn),
          .lists = std::move(waiting.lists)};
}

}  // namespace game
