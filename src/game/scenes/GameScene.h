#pragma once

#include "engine/display/Screen.h"
#include "engine/scene/SceneManager.h"
#include "game/scenes/SceneNames.h"
#include "game/scenes/Services.h"

namespace game {

/// The controller of a screen or a dialog, with the services that nearly all of them use at hand.
class GameScene : public engine::Scene {
public:
  GameScene(engine::Stage& stage, Services& game);

protected:
  /// Sends a design event to the analytics client.
  void track(std::string eventId, std::string area = {}, std::optional<double> value = {}) const;

  /// Opens the out-of-diamonds dialog, from which the player comes back here. A dialog is then built anew, with
  /// `returnParams`.
  void offerDiamonds(std::any returnParams = {}) const;

  Services& game;
  const engine::Screen& screen;
  const I18n& i18n;
  DbManager& db;
  Ui& ui;
  engine::SceneManager& scenes;
  SceneState& state;
};

template <class Controller>
void defineScene(Services& game, std::string_view name) {
  game.scenes.define(name, [&game](engine::Group& layer) -> engine::Scene& { return layer.add<Controller>(game); });
}

}  // namespace game
