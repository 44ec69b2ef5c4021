#include "support/game/GameRig.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <set>

#include "backend/Server.h"
#include "engine/text/TextBlock.h"
#include "game/app/Game.h"

namespace game {
namespace {

/// No text of the game is smaller on the screen, which is 320 units high on a phone.
constexpr double kSmallestLetters = 9;

using device::SystemEvent;

BuildSettings buildOf(const RigOptions& options) {
  BuildSettings build = options.build;
  build.packageId = "example.tamberlo." + options.edition;
  return build;
}

engine::Screen screenFor(const RigOptions& options) {
  const auto info = device::DeviceInfo::preset(options.device);
  return screenOf(Config(buildOf(options), info), info);
}

/// The names stored with dishes, decorations, stages and mail that have a text of their own in the language shown,
/// and which no other thing has as its text: a screen that shows one has read a record instead of looking it up.
std::set<std::string, std::less<>> namesNotToShow(DbManager& db, const I18n& i18n) {
  std::vector<std::pair<std::string, std::string>> things;
  for (auto& row : db.all<ItemRecord>("SELECT * FROM itemTable")) things.emplace_back(row.itemId, row.name);
  for (auto& row : db.all<DecorationRecord>("SELECT * FROM decorationTable")) things.emplace_back(row.itemId, row.name);
  for (auto& row : db.all<RegionRecord>("SELECT * FROM regionTable")) things.emplace_back(row.regionId, row.name);
  for (auto& row : db.all<AnnouncementRecord>("SELECT * FROM announcementTable")) {
    things.emplace_back(row.objectId, row.messageTitle);
    things.emplace_back(row.objectId + "_message", row.message);
  }
  std::set<std::string, std::less<>> stored, shown;
  for (auto& [id, name] : things) {
    std::string text = i18n.displayName(id, name);
    if (text != name) stored.insert(std::move(name));
    shown.insert(std::move(text));
  }
  std::erase_if(stored, [&](const std::string& name) { return shown.contains(name); });
  return stored;
}

/// Whether a name stands in a text as words of their own: "Nara" is in "Nara 3" but not in "Naraya".
bool containsName(std::string_view text, std::string_view name) {
  const auto isLetter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  for (auto at = text.find(name); at != text.npos; at = text.find(name, at + 1)) {
    const auto end = at + name.size();
    if ((at == 0 || !isLetter(text[at - 1])) && (end == text.size() || !isLetter(text[end]))) return true;
  }
  return false;
}

}  // namespace

GameRig::GameRig(RigOptions options)
    : StageRig(screenFor(options)),
      phone(device::DeviceInfo::preset(options.device), options.seed),
      options_(std::move(options)) {
  if (options_.server || !options_.serverAddress.empty() || options_.usesBundledServer) return;
  server_ = std::make_unique<backend::Server>(
      backend::ServerOptions{.contentFolder = stage().assets.fileOf("assets/content"),
                             .pictureFolder = stage().assets.fileOf("assets/images/chefs"),
                             .edition = options_.edition.starts_with("japan") ? "japan" : "world",
                             .passwordCost = backend::kLowestPasswordCost,
                             .now = [this] { return phone.system.now(); },
                             .seed = options_.seed});
  options_.server = server_.get();
}

GameRig::~GameRig() = default;

void GameRig::launch() {
  endRun();
  BuildSettings build = buildOf(options_);
  if (options_.server) build.backendAddress = options_.server->address();
  if (!options_.serverAddress.empty()) build.backendAddress = options_.serverAddress;
  const device::Device services = options_.usesScriptedSocial ? phone.services() : phone.services(phone.graph);
  game_ = std::make_unique<Game>(stage(), speaker, services, Config(build, phone.system.info()), options_.seed++);
  game().i18n.onMissingKey = [](std::string_view key) { throw std::runtime_error("No text for " + std::string(key)); };
  game().ui.tutorial.unknownKey.connect(
      stage().root(), [](std::string_view key) { throw std::runtime_error("No tutorial step " + std::string(key)); });
  if (!options_.language.empty()) {
    db().setUserLanguage(options_.language);
    game().i18n.applyStoredChoice(options_.language);
  }
  phone.system.events.emit(SystemEvent::ApplicationStart);
}

void GameRig::launchToDoors() {
  launch();
  waitFor(scene::mainMenuController, 60s);
}

void GameRig::launchToHub() {
  launch();
  // The hub goes by the time of the latest claim alone, so the card and the balances stay those of a new player.
  db().run("UPDATE dailyRewardTable SET claimTime = ? WHERE rewardId = 'reward_1'", phone.system.now());
  // The one count at which the hub asks for no like and no follow.
  db().set(&DbSettings::appRunCount, 1);
  waitFor(scene::mainMenuController, 60s);
  tap(stage().screen.center());
  wait(1s);
  // The newsletter opens by itself when there is mail.
  if (shows("closeBtn")) tapObject("closeBtn");
  wait(1s);
}

void GameRig::quit() {
  phone.system.events.emit(SystemEvent::ApplicationExit);
  endRun();
}

void GameRig::endRun() {
  if (!game_) return;
  game_.reset();
  phone.http.abandonAll();
  renewStage();
}

void GameRig::goAway(engine::Millis time) {
  stage().input.cancelTouch();
  phone.system.events.emit(SystemEvent::ApplicationSuspend);
  stage().settle();
  stage().clock.advance(time);
  phone.system.advance(time);
  phone.system.events.emit(SystemEvent::ApplicationResume);
  step();
}

void GameRig::step() {
  phone.advance(engine::Stage::kFrame);
  StageRig::step();
}

Services& GameRig::game() const {
  if (!game_) throw std::logic_error("The game is not running.");
  return game_->services();
}

void GameRig::open(std::string_view name, std::any params) {
  const engine::SceneOptions options{.params = std::move(params)};
  name.starts_with(OVERLAYCONTROLLER) ? scenes().showOverlay(name, options) : scenes().gotoScene(name, options);
  if (!waitUntil([this] { return !scenes().isChanging(); })) throw std::runtime_error("The scenes never come to rest.");
}

bool GameRig::isAt(std::string_view name) const {
  return !scenes().isChanging() && name == (scenes().overlay() ? scenes().overlayName() : scenes().currentName());
}

void GameRig::waitFor(std::string_view name, engine::Millis limit) {
  if (waitUntil([&] { return isAt(name); }, limit)) return;
  throw std::runtime_error("Waited for " + std::string(name) + " and stand at " + scenes().currentName() + " " +
                           scenes().overlayName());
}

void GameRig::shot(const std::string& name) {
  const auto width = static_cast<int>(stage().screen.width);
  StageRig::shot(name + "-" + std::string(game().i18n.language()) + "-" + std::to_string(width));
  const auto storedNames = namesNotToShow(db(), game().i18n);
  for (const engine::Text* text : shown<engine::Text>()) {
    if (text->block().isCut()) throw std::runtime_error("No room for \"" + text->text() + "\" in " + name);
    // The longest name found is the one shown: "Sweet Shrimp Nigiri" holds "Shrimp Nigiri" too.
    const std::string* found = nullptr;
    for (const auto& stored : storedNames) {
      if (containsName(text->text(), stored) && (!found || stored.size() > found->size())) found = &stored;
    }
    if (found) {
      throw std::runtime_error("\"" + text->text() + "\" in " + name + " shows the stored name \"" + *found +
                               "\" in place of its text");
    }
    if (!text->isVisible || text->alpha <= 0 || text->text().empty()) continue;
    // The letters' height on the screen, however the text and those above it are scaled.
    const engine::Transform toScreen = text->toContent();
    const double size = text->block().fontSize() * std::hypot(toScreen.c, toScreen.d);
    if (size < kSmallestLetters - 0.05) {
      throw std::runtime_error(fmt::format("\"{}\" stands {:.1f} units high in {}", text->text(), size, name));
    }
  }
}

}  // namespace game
