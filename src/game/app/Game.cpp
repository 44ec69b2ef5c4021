/*
 * Builds the game's services around one stage and device, joins their signals to alerts and
 * toasts, and starts the game against a backend. The constructor fixes the order: scenes are
 * defined first, then signals are connected, and last the backend's address is found and handed to
 * the init helper. That address is the configured one or that of a server run inside this process.
 * The services know nothing of the display; connectServices is where their news reaches it.
 */
#include "game/app/Game.h"

#include <algorithm>

#include "backend/Server.h"
#include "engine/Stage.h"
#include "game/scenes/hub/HubScenes.h"
#include "game/scenes/kitchen/KitchenScenes.h"
#include "game/scenes/play/PlayScenes.h"
#include "game/scenes/social/SocialScenes.h"

namespace game {
namespace {

// The tables, the translations and the bundled server all read this one folder, so they agree on
// the content.
constexpr char kContent[] = "assets/content";

}  // namespace

engine::Screen screenOf(const Config& config, const device::DeviceInfo& info) {
  const DisplayConfig& display = config.display;
  // Takes the device's pixel height as its long side. Content of 480 by 320 on 640 by 1136 pixels
  // shows 320 * 1136 / 640 = 568 units across, which leaves a gap of (568 - 480) / 2 = 44 at each
  // side. A screen narrower than the content gets a gap of 0.
  const double visibleWidth = static_cast<double>(display.contentHeight) * info.pixelHeight / info.pixelWidth;
  return {.width = static_cast<double>(display.contentWidth),
          .height = static_cast<double>(display.contentHeight),
          .gap = std::max(0.0, visibleWidth - display.contentWidth) / 2,
          .scaleFor2x = display.scaleFor2x,
          .scaleFor4x = display.scaleFor4x};
}

Game::Game(engine::Stage& stage, engine::Speaker& speaker, const device::Device& device, const Config& config,
           std::uint64_t seed)
    : stage_(stage),
      device_(device),
      config_(config),
      tables_(DataTables::load(stage.assets.fileOf(kContent))),
      i18n_(stage.assets.fileOf(kContent), config.keys.EDITION),
      random_(seed),
      clock_(device_.system, stage.clock),
      stamina_(db_, clock_, stage.timers, config_.levelDesign),
      itemTrainer_(db_, clock_, stage.timers),
      backend_(device_, stage.timers, db_, config_, tables_, i18n_),
      facebook_(device_, stage.timers, backend_, db_, config_, i18n_),
      notifications_(device_.notifications, device_.http, device_.system, db_, clock_, config_, i18n_, random_),
      ui_(stage, speaker, device_, config_, i18n_, db_, random_.next()),
      services_{.device = device_,
                .config = config_,
                .tables = tables_,
                .i18n = i18n_,
                .random = random_,
                .db = db_,
                .clock = clock_,
                .stamina = stamina_,
                .itemTrainer = itemTrainer_,
                .treasureLog = treasureLog_,
                .backend = backend_,
                .facebook = facebook_,
                .notifications = notifications_,
                .adverts = adverts_,
                .rating = rating_,
                .purchases = purchases_,
                .ui = ui_,
                .scenes = scenes_,
                .state = state_} {
  definePlayScenes(services_);
  defineHubScenes(services_);
  defineKitchenScenes(services_);
  defineSocialScenes(services_);
  // Connected before init, so that a failure signalled while the game starts already has a
  // listener.
  connectServices();
  gameInitHelper_.init(findBackend(seed));
}

Game::~Game() {
  // The members are destroyed only after this body, so what the stage holds goes while the
  // services it may refer to still exist.
  stage_.clear();
}

std::string Game::findBackend(std::uint64_t seed) {
  const Keys& keys = config_.keys;
  // A configured address wins, and then no server is started here and bundledServer_ stays null.
  if (!keys.backendAddress.empty()) return keys.backendAddress;
  try {
    // The server takes its time from the device, as the game does, and shares the game's seed. If
    // its constructor throws, nothing is assigned. Only AccountsError is handled below; any other
    // exception leaves the Game constructor.
    bundledServer_ = std::make_unique<backend::Server>(
        backend::ServerOptions{.dataFolder = device_.folders.documents,
                               .contentFolder = stage_.assets.fileOf(kContent),
                               .pictureFolder = stage_.assets.fileOf("assets/images/chefs"),
                               .edition = keys.EDITION == Edition::Japan ? "japan" : "world",
                               .appId = keys.PARSE.APPID,
                               .restKey = keys.PARSE.RESTKEY,
                               .now = [this] { return device_.system.now(); },
                               .seed = seed});
  } catch (const backend::AccountsError& error) {
    // The saved game is whole, and plays offline; the file is left for the player to mend or remove.
    device_.console.print(error.what());
    device_.alerts.show({.title = i18n_("error"),
                         .message = i18n_("serveraccountsdamaged", error.file().string()),
                         .buttons = {i18n_("ok")}},
                        scope_, [](int) {});
    return {};
  }
  return bundledServer_->address();
}

// The layers that have no display speak to the player through these.
void Game::connectServices() {
  // The first failure of a run stops the player; each later one says so too, one toast at a time.
  db_.saveFailed.connect(scope_, [this, isTold = false, toast = Ref<Group>()]() mutable {
    // The flag and the toast live in the lambda, which is why it is mutable. Of three failures in
    // quick succession the first raises the alert, the second a toast, and the third nothing while
    // that toast is still held.
    if (!std::exchange(isTold, true)) {
      device_.alerts.show({i18n_("error"), i18n_("savefailed"), {i18n_("ok")}}, scope_, [](int) {});
    } else if (!toast) {
      toast = ui_.toasts.showToast(i18n_("savefailed"));
    }
  });
  db_.fileRefused.connect(scope_, [this](const std::string& message) {
    device_.alerts.show({i18n_("error"), message, {i18n_("ok")}}, scope_, [](int) {});
  });
  backend_.invites.resourcesChanged.connect(scope_, [this] { ui_.frameGroup.refreshResources(); });
  backend_.account.renewed.connect(scope_, [this] {
    device_.alerts.show({.message = i18n_("accountrenewed"), .buttons = {i18n_("ok")}}, scope_, [](int) {});
  });
  notifications_.diamondsGranted.connect(scope_, [this](const std::string& text) {
    ui_.toasts.showToast(text);
    ui_.frameGroup.refreshResources();
  });
  showToastsOf(facebook_.toastChanged);
  showToastsOf(purchases_.toastChanged);
}

// Each call makes a lambda with its own shown, so a new status from one service replaces that
// service's toast and leaves the other's alone.
void Game::showToastsOf(StatusToasts& status) {
  status.connect(scope_, [this, shown = Ref<Group>()](const std::optional<StatusToast>& toast) mutable {
    // The old toast goes first in every case, so an empty status just takes it away.
    shown.remove();
    if (toast) shown = toast->fades ? ui_.toasts.showToast(toast->text) : ui_.toasts.showLastingToast(toast->text);
  });
}

}  // namespace game
