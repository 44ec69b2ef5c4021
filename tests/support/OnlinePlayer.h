#pragma once

#include <nlohmann/json.hpp>

#include "backend/Server.h"
#include "game/config/Config.h"
#include "game/db/Ledger.h"
#include "game/i18n/I18n.h"
#include "game/online/FacebookHelper.h"
#include "game/online/ParseHelper.h"
#include "support/SavedGame.h"
#include "support/device/ScriptedDevice.h"

namespace game {

/// A phone with the game's saved state and online services on it, and no display.
struct OnlinePlayer {
  /// What one launch holds.
  struct Run {
    explicit Run(OnlinePlayer& player)
        : db(player.phone.folders.documents, shippedTables(), player.config.levelDesign),
          online(player.services, timers, db, player.config, shippedTables(), player.i18n),
          facebook(player.services, timers, online, db, player.config, player.i18n) {
      db.init(AccountFiles(player.phone.folders.documents).currentDbName());
      online.init(player.address);
      facebook.toastChanged.connect(scope, [&player](const auto& toast) { player.toasts.push_back(toast); });
    }

    engine::Timers timers;
    DbManager db;
    ParseHelper online;
    FacebookHelper facebook;
    engine::Scope scope;
    int syncsEnded = 0;
    std::optional<UserRecord> loginUser;
  };

  explicit OnlinePlayer(const backend::Server& server, std::uint64_t seed = device::ScriptedDevice::nextSeed())
      : OnlinePlayer(server.address(), seed) {}

  /// A player of a server that may run in another process.
  OnlinePlayer(std::string serverAddress, std::uint64_t seed)
      : address(std::move(serverAddress)),
        ownPhone_(std::make_unique<device::ScriptedDevice>(device::DeviceInfo{}, seed)) {
    run.emplace(*this);
  }

  /// A player on a phone that the whole game is also started on.
  OnlinePlayer(std::string serverAddress, device::ScriptedDevice& phone)
      : address(std::move(serverAddress)), phone(phone) {
    run.emplace(*this);
  }

  DbManager& db() { return run->db; }
  ParseHelper& online() { return run->online; }

  /// Runs a sync as far as it gets without time passing; true when it ended with a signed-in player.
  bool sync() { return sync(online().defaultLogin()); }
  bool sync(const GameSync::SignIn& signIn) {
    run->loginUser.reset();
    online().sync.synchronize(signIn, run->scope, [this](const std::optional<UserRecord>& user) {
      ++run->syncsEnded;
      run->loginUser = user;
    });
    phone.settle();
    return run->loginUser.has_value();
  }

  /// Ends the run at once, whatever is under way, and begins another.
  void relaunch() {
    phone.http.abandonAll();
    run.emplace(*this);
  }

  void wait(engine::Millis time) {
    for (; time > 0ms; time -= 50ms) {
      run->timers.advance(50ms);
      phone.advance(50ms);
      phone.settle();
    }
  }

  /// The result that `call` hands to its callback, if it does.
  template <class Response>
  std::optional<ParseResult<Response>> resultOf(auto call) {
    std::optional<ParseResult<Response>> result;
    const engine::Scope scope;
    call(scope, [&](const ParseResult<Response>& answer) { result = answer; });
    phone.settle();
    return result;
  }

  /// The player's record as the backend has it now.
  UserRecord record() { return resultOf<UserRecord>(online().defaultLogin()).value().response.value(); }

  nlohmann::json lastBody(const std::string& pattern) const {
    const auto requests = phone.http.sent(pattern);
    return nlohmann::json::parse(requests.at(requests.size() - 1).body);
  }

  std::string address;

private:
  std::unique_ptr<device::ScriptedDevice> ownPhone_;

public:
  device::ScriptedDevice& phone = *ownPhone_;
  device::Device services = phone.services(phone.graph);
  /// The social network's toasts so far; nothing stands for a removal.
  std::vector<std::optional<StatusToast>> toasts;
  Config config;
  I18n i18n{"assets/content", Edition::World};
  std::optional<Run> run;
};

}  // namespace game
