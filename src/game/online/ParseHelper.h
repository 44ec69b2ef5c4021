#pragma once

#include "game/online/Community.h"
#include "game/online/DefaultAccount.h"
#include "game/online/GameSync.h"
#include "game/online/InviteCodeHelper.h"
#include "game/online/JournalPusher.h"
#include "game/online/Parse.h"
#include "game/online/Resender.h"
#include "game/online/UserUpdates.h"

namespace device {
struct Device;
class SocialNetwork;
}  // namespace device

namespace game {

struct DataTables;

/// Everything that the game does with its backend, wired to one client. A scene takes the member that it uses.
class ParseHelper {
public:
  ParseHelper(const device::Device& device, engine::Timers& timers, DbManager& db, const Config& config,
              const DataTables& tables, const I18n& i18n);

  /// Points the client, with the edition's keys, and the social network's at a backend. `address` has no final "/", and
  /// is empty when there is no backend.
  void init(const std::string& address);

  /// Whether the probe address, or without one the backend, can be reached. Takes at most five seconds.
  void isConnected(const engine::Scope& owner, std::function<void(bool connected)> onAnswer);

  /// The anonymous account's way of signing in, for `sync.synchronize`.
  GameSync::SignIn defaultLogin();

  Parse parse;
  Resender resender;
  DefaultAccount account;
  JournalPusher pusher;
  UserUpdates user;
  GameSync sync;
  Community community;
  InviteCodeHelper invites;

private:
  device::Http& http_;
  device::SocialNetwork& social_;
  device::Console& console_;
  const Config& config_;
  std::string probeAddress_;
};

}  // namespace game
