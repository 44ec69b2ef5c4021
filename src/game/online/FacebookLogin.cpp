#include "game/online/FacebookLogin.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <utility>

#include "device/Device.h"
#include "game/config/Config.h"
#include "game/db/DbManager.h"
#include "game/i18n/I18n.h"
#include "game/online/ParseHelper.h"

namespace game {
namespace {

std::string expirationDateOf(const device::SocialLogin& login) {
  constexpr std::time_t kEndOfYear9999 = 253402300799;
  const std::time_t expiration = std::clamp<std::time_t>(login.expiration, 0, kEndOfYear9999);
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}.000Z", fmt::gmtime(expiration));
}

/// The answer to a link says nothing of the account, yet the hub keeps it as the signed-in player's record.
void describeOwnAccount(UserRecord& record, const FacebookIdentity& identity, const Parse& parse, const DbManager& db) {
  record.objectId = parse.userId();
  record.username = db.dbSettings.defaultUsername.value_or("");
  record.facebookId = identity.id;
  record.firstName = identity.firstName.value_or("");
  record.lastName = identity.lastName.value_or("");
}

}  // namespace

FacebookLogin::FacebookLogin(const device::Device& device, engine::Timers& timers, ParseHelper& backend, DbManager& db,
                             const Config& config, const I18n& i18n)
    : social_(device.social),
      analytics_(device.analytics),
      db_(db),
      config_(config),
      i18n_(i18n),
      facebookAppId_(config.keys.FACEBOOK.APPID),
      timers_(timers),
      backend_(backend),
      files_(device.folders.documents) {}

void FacebookLogin::loginToParse(bool showToasts, const engine::Scope& owner, OnResult<UserRecord> onResult) {
  waiting_.push_back(owner.guard(std::move(onResult)));
  if (waiting_.size() > 1) return;
  showToasts_ = showToasts;
  if (db_.isFacebookLogin() || backend_.parse.isSignedIn()) return logInToNetwork();
  // There is no account to link.
  timers_.after(scope_, 0ms, [this] { failAloud(); });
}

void FacebookLogin::logInToNetwork() {
  showProgress("loggingintofacebook");
  social_.login(facebookAppId_, {kReadPermission}, scope_, [this](const device::SocialLogin& login) {
    // A player who is not linked is asked for a name again, for a new identity.
    if (login.phase == device::SocialLogin::Phase::IdentityGone) {
      return db_.isFacebookLogin() ? renewAccount() : logInToNetwork();
    }
    if (!login.succeeded()) return fail();
    readProfile(expirationDateOf(login));
    analytics_.design({"loginFacebook", "mainMenu", 1});
  });
}

/// The linked account could be reached only through the identity, which the network has lost for good, and the link
/// with it. The saved game goes into an account of its own, which the player may link again. Not the anonymous
/// account of the settings: on a device that signed in to the linked one, that is another player's older account.
void FacebookLogin::renewAccount() {
  db_.setFacebookLogin(false);
  if (db_.isFacebookLogin()) return fail();
  backend_.account.renew(scope_, [this](const ParseResult<UserRecord>& result) { finish(result); });
}

void FacebookLogin::readProfile(const std::string& expirationDate) {
  social_.request({"me"}, scope_, [this, expirationDate](const device::SocialAnswer& answer) {
    const auto me = decodeProfile(answer);
    if (!me) return fail();
    showProgress("callingallfriends");
    fetchAllFriendsJson({.id = me->id,
                         .expirationDate = expirationDate,
                         .firstName = me->firstName,
                         .lastName = me->lastName,
                         .email = me->email});
  });
}

void FacebookLogin::fetchAllFriendsJson(const FacebookIdentity& known) {
  social_.login(facebookAppId_, {kReadPermission}, scope_, [this, identity = known](const auto& login) mutable {
    if (!login.succeeded() || login.token.empty()) return failAloud();
    identity.accessToken = login.token;
    using fields::wireName;
    const std::string fields = fmt::format("{},{},{}", wireName(&SocialProfile::name),
                                           wireName(&SocialProfile::firstName), wireName(&SocialProfile::lastName));
    const device::Parameters parameters{{"fields", fields}, {"limit", "5000"}};
    social_.request({"me/friends", "GET", parameters}, scope_, [this, identity](const device::SocialAnswer& answer) {
      const auto friends = decodeFriends(answer);
      if (!friends) return fail();
      backend_.parse.friendIds.clear();
      for (const SocialProfile& person : *friends) backend_.parse.friendIds.push_back(person.id);
      enterBackend(identity);
    });
  });
}

void FacebookLogin::enterBackend(const FacebookIdentity& identity) {
  backend_.parse.facebookId = identity.id;
  showProgress("sayinghi");
  if (db_.isFacebookLogin() && files_.isCurrent(identity.id)) {
    return signIn(identity, [this](const auto& result) { succeed(result); });
  }
  // The game data comes first, so that the account and its file change in one step. In between the two, a push would
  // overwrite one account's progress with another's, or with that of an empty file.
  backend_.sync.fetchAllData(true, scope_, [this, identity](const LevelData& data) {
    signIn(identity, [this, identity, data](const ParseResult<UserRecord>& result) {
      if (files_.switchTo(identity.id, result, data, db_, config_.levelDesign)) return succeed(result);
      backend_.parse.signOut();
      failAloud();
    });
  });
}

void FacebookLogin::signIn(const FacebookIdentity& identity, const OnResult<UserRecord>& then) {
  const auto call = db_.isFacebookLogin() ? &Parse::loginWithFacebook : &Parse::linkingWithFacebook;
  backend_.resender.keepTrying(scope_, [=, this](const Resender::Again& again) {
    (backend_.parse.*call)(identity, scope_, [=, this](ParseResult<UserRecord> result) {
      if (!result.succeeded()) return result.isRefusedForGood() ? failAloud() : again();
      if (result.response->objectId.empty()) describeOwnAccount(*result.response, identity, backend_.parse, db_);
      then(result);
    });
  });
}

void FacebookLogin::toast(std::string_view key, bool fades) {
  toastChanged.emit(StatusToast{i18n_(key), fades});
}

void FacebookLogin::showProgress(std::string_view key) {
  if (showToasts_) toast(key, false);
}

void FacebookLogin::succeed(const ParseResult<UserRecord>& result) {
  if (showToasts_) toast("successlogin", true);
  finish(result);
}

void FacebookLogin::fail() {
  toastChanged.emit(std::nullopt);
  finish({});
}

void FacebookLogin::failAloud() {
  toast("loginfailed", true);
  finish({});
}

void FacebookLogin::finish(const ParseResult<UserRecord>& result) {
  for (const auto& onResult : std::exchange(waiting_, {})) onResult(result);
}

}  // namespace game
