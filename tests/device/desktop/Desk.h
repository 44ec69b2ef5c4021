#pragma once

#include <gmock/gmock.h>

#include "device/desktop/DesktopDevice.h"
#include "engine/Stage.h"
#include "support/TempFolder.h"
#include "support/device/FakeSession.h"

namespace device {

/// The real desktop device on a stage without a window.
class Desk : public testing::Test {
protected:
  Desk() { restart(); }

  void restart(const DeviceInfo& phone = {}) {
    game.reset();
    desktop.reset();
    desktop.emplace(phone, stage.system(), folders, std::make_unique<FakeSession>(around));
  }

  /// Long enough for a sheet to arrive.
  void wait() {
    for (int frame = 0; frame < 30; ++frame) {
      desktop->update();
      stage.step();
    }
  }

  void tapAt(engine::Vec2 point) {
    stage.input.touch(engine::TouchPhase::began, point);
    stage.input.touch(engine::TouchPhase::ended, point);
  }

  /// Taps the button or the choice with that label.
  void tap(const std::string& label) {
    wait();
    const auto* control = find(stage.system(), label);
    ASSERT_TRUE(control) << label;
    tapAt(control->contentBounds().center());
    wait();
  }

  void pressBack() {
    wait();
    stage.input.pressBackKey();
    wait();
  }

  static const engine::DisplayObject* find(const engine::DisplayObject& object, const std::string& name) {
    if (object.name == name) return &object;
    if (const auto* group = dynamic_cast<const engine::Group*>(&object)) {
      for (const auto& child : group->children()) {
        if (const auto* found = find(*child, name)) return found;
      }
    }
    return nullptr;
  }

  /// Sheets must do without them.
  static std::string withoutPictures(const std::filesystem::path& folder) {
    std::filesystem::create_directory(folder / "assets");
    return folder;
  }

  /// An empty sheet when none is shown.
  Sheet shown() const { return desktop->sheets.current() ? *desktop->sheets.current() : Sheet{}; }

  TempFolder home;
  Folders folders{home.path() / "data/tamberlo", home.path() / "cache/tamberlo"};
  Surroundings around;
  engine::Stage stage{{.width = 570}, withoutPictures(home.path())};
  std::optional<DesktopDevice> desktop;
  engine::Scope game;
};

}  // namespace device
