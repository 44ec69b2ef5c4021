#pragma once

namespace device {
struct Device;
}

namespace engine {
class Random;
class SceneManager;
}  // namespace engine

namespace game {

class AdHelper;
struct Config;
struct DataTables;
class DbManager;
class FacebookHelper;
class GameClock;
class I18n;
class ItemTrainer;
class Logger;
class NotificationHelper;
class ParseHelper;
class PurchaseHelper;
class RatingHelper;
struct SceneState;
class StaminaHelper;
struct Ui;

/// What exists once per run, as a scene's controller sees it. Views and objects are handed only the parts they use.
struct Services {
  const device::Device& device;
  const Config& config;
  const DataTables& tables;
  I18n& i18n;
  engine::Random& random;

  DbManager& db;
  const GameClock& clock;
  StaminaHelper& stamina;
  ItemTrainer& itemTrainer;
  /// The treasure service's.
  Logger& treasureLog;

  ParseHelper& backend;
  FacebookHelper& facebook;
  NotificationHelper& notifications;
  AdHelper& adverts;
  RatingHelper& rating;
  PurchaseHelper& purchases;

  Ui& ui;
  engine::SceneManager& scenes;
  SceneState& state;
};

}  // namespace game
