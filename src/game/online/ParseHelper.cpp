/*
 * Wires the backend client, the re-sending and the features built on them into one object, and
 * points them at an address. init has to run before isConnected, which tests the address chosen
 * there.
 */
#include "game/online/ParseHelper.h"

#include "device/Device.h"
#include "game/config/Config.h"
#include "game/datatables/DataTables.h"

namespace game {

// Members are built in the order of their declaration in the class, and later ones take references
// to earlier ones, so parse and resender must stay first and pusher must precede user and sync.
// config_ comes last, which is why sync reads the parameter.
ParseHelper::ParseHelper(const device::Device& device, engine::Timers& timers, DbManager& db, const Config& config,
                         const DataTables& tables, const I18n& i18n)
    : parse(device.http, device.system, device.console, db),
      resender(timers, device.alerts, device.secureRandom, i18n),
      account(parse, resender, db, device.credentials, device.secureRandom, device.system),
      pusher(parse, resender, db, device.console),
      user(parse, resender, pusher, db, device.console),
      sync(parse, resender, pusher, user, db, device.analytics, config.levelDesign),
      community(parse, resender, db, config, device.console),
      invites(parse, user, db, tables.inviteReward),
      http_(device.http),
      social_(device.social),
      console_(device.console),
      config_(config) {}

void ParseHelper::init(const std::string& address) {
  parse.init(address, config_.keys.PARSE);
  social_.useServer(address);
  // Without a backend, nothing is to be reached.
  probeAddress_ = address.empty() || config_.keys.probeAddress.empty() ? address : config_.keys.probeAddress;
}

void ParseHelper::isConnected(const engine::Scope& owner, std::function<void(bool)> onAnswer) {
  http_.testConnection(probeAddress_, owner, [&console = console_, onAnswer](bool connected) {
    console.print(connected ? "Internet access is available" : "Internet access is not available");
    onAnswer(connected);
  });
}

GameSync::SignIn ParseHelper::defaultLogin() {
  // The callable holds a pointer to account, so it must not outlive this object.
  return std::bind_front(&DefaultAccount::defaultLogin, &account);
}

}  // namespace game
