#pragma once

#include "game/config/Config.h"
#include "game/i18n/I18n.h"
#include "game/ui/Controls.h"
#include "game/ui/Ui.h"
#include "support/SavedGame.h"
#include "support/device/ScriptedDevice.h"
#include "support/engine/StageRig.h"

namespace game {

/// The shared display objects over an empty screen, with a new saved game.
struct UiRig : engine::StageRig, SavedGame {
  explicit UiRig(const engine::Screen& screen = {570, 320}, const std::string& language = "en")
      : StageRig(screen), variant(language + "-" + std::to_string(static_cast<int>(screen.width))) {
    i18n.applyStoredChoice(language);
    scene.add<Rectangle>(screen.visibleSize(), rgb(110, 170, 200)).at(screen.center());
  }

  void shot(const std::string& name) { StageRig::shot("ui-" + name + "-" + variant); }

  /// Whether all of the object lies on the screen.
  bool holds(const DisplayObject& object) const {
    return object.contentBounds().intersected(stage().screen.visible()) == object.contentBounds();
  }

  std::string variant;
  device::ScriptedDevice phone;
  Config config;
  I18n i18n{"assets/content", Edition::World};
  Ui ui{stage(), speaker, phone.services(), config, i18n, db, 1};
  Group& scene = stage().scenes().add<Group>();
};

}  // namespace game
