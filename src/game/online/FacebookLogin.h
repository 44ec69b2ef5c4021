#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "game/online/AccountFiles.h"
#include "game/online/Parse.h"
#include "game/online/SocialRecords.h"
#include "game/online/StatusToast.h"

namespace device {
class Analytics;
struct Device;
class SocialNetwork;
}  // namespace device

namespace engine {
class Timers;
}

namespace game {

struct Config;
class I18n;
class ParseHelper;

inline constexpr char kReadPermission[] = "public_profile";

/// Signs the player in to the social network, and with that identity to the backend. The first time, it links the
/// identity to the account in use.
class FacebookLogin {
public:
  FacebookLogin(const device::Device& device, engine::Timers& timers, ParseHelper& backend, DbManager& db,
                const Config& config, const I18n& i18n);

  /// The one toast to show in place of the one before; nothing removes that one.
  StatusToasts toastChanged;

  /// Always calls back later. The backend's steps are repeated until they succeed, unless the backend refuses one for
  /// good. A call during a login joins that login.
  ///
  /// A link has status 201 and a record that holds the account's ids and names, but no progress and no invitations.
  void loginToParse(bool showToasts, const engine::Scope& owner, OnResult<UserRecord> onResult);

protected:
  void toast(std::string_view key, bool fades);

  device::SocialNetwork& social_;
  device::Analytics& analytics_;
  DbManager& db_;
  const Config& config_;
  const I18n& i18n_;
  const std::string& facebookAppId_;

private:
  void logInToNetwork();
  void renewAccount();
  void readProfile(const std::string& expirationDate);
  void fetchAllFriendsJson(const FacebookIdentity& known);
  void enterBackend(const FacebookIdentity& identity);
  void signIn(const FacebookIdentity& identity, const OnResult<UserRecord>& then);
  void showProgress(std::string_view key);
  void succeed(const ParseResult<UserRecord>& result);
  void fail();
  void failAloud();
  void finish(const ParseResult<UserRecord>& result);

  engine::Timers& timers_;
  ParseHelper& backend_;
  AccountFiles files_;
  bool showToasts_ = false;
  std::vector<OnResult<UserRecord>> waiting_;
  engine::Scope scope_;
};

}  // namespace game
