#pragma once

#include "device/Device.h"
#include "engine/base/Random.h"
#include "engine/scene/SceneManager.h"
#include "game/app/GameInitHelper.h"
#include "game/config/Config.h"
#include "game/datatables/DataTables.h"
#include "game/db/DbManager.h"
#include "game/i18n/I18n.h"
#include "game/online/AdHelper.h"
#include "game/online/FacebookHelper.h"
#include "game/online/GameNetworkHelper.h"
#include "game/online/NotificationHelper.h"
#include "game/online/ParseHelper.h"
#include "game/online/PurchaseHelper.h"
#include "game/online/RatingHelper.h"
#include "game/rules/GameClock.h"
#include "game/rules/ItemTrainer.h"
#include "game/rules/Logger.h"
#include "game/rules/StaminaHelper.h"
#include "game/scenes/SceneState.h"
#include "game/scenes/Services.h"
#include "game/ui/Ui.h"

namespace backend {
class Server;
}

namespace engine {
struct Screen;
}

namespace game {

/// The content area that the configuration asks for, with the margins that the device's screen leaves beside it.
engine::Screen screenOf(const Config& config, const device::DeviceInfo& info);

/// One run of the game: it owns everything that exists once, and is the one place where those things meet. It comes to
/// life when the device announces the application's start.
class Game {
public:
  /// All chance in the run follows from the seed. Throws when the content or the saved game cannot be used.
  Game(engine::Stage& stage, engine::Speaker& speaker, const device::Device& device, const Config& config,
       std::uint64_t seed);
  ~Game();

  Services& services() { return services_; }

private:
  /// The address of the backend in the settings or, without one, of a server that is started here. Empty when that
  /// server cannot open its accounts.
  std::string findBackend(std::uint64_t seed);
  void connectServices();
  void showToastsOf(StatusToasts& status);

  engine::Stage& stage_;
  const device::Device device_;
  const Config config_;
  const DataTables tables_;
  I18n i18n_;
  engine::Random random_;

  DbManager db_{device_.folders.documents, tables_, config_.levelDesign};
  GameClock clock_;
  StaminaHelper stamina_;
  ItemTrainer itemTrainer_;
  Logger treasureLog_{"treasureHelper", config_, device_.console, device_.logAnalytics};

  std::unique_ptr<backend::Server> bundledServer_;
  ParseHelper backend_;
  FacebookHelper facebook_;
  NotificationHelper notifications_;
  AdHelper adverts_{device_, db_, config_};
  RatingHelper rating_{device_, db_, config_, i18n_};
  PurchaseHelper purchases_{device_, db_, config_, i18n_};
  GameNetworkHelper gameNetwork_{device_.system, device_.gameNetwork};

  Ui ui_;
  engine::SceneManager scenes_{stage_};
  SceneState state_;
  Services services_;
  GameInitHelper gameInitHelper_{services_, clock_};

  engine::Scope scope_;
};

}  // namespace game
