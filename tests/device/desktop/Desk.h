#pragma once

#include <gmock/gmock.h>

#include "device/desktop/DesktopDevice.h"
#include "engine/Stage.h"
#include "support/TempFolder.h"

namespace device {

/// The programs around the game, which outlive its runs.
struct Surroundings {
  bool hasBrowser = true;
  bool hasClipboard = true;
  bool hasKeyring = true;

  std::vector<std::string> opened;
  std::string clipboard;
  std::vector<std::string> notes;
  std::map<std::string, std::string> keyring;
};

class FakeSession : public Session {
public:
  explicit FakeSession(Surroundings& around) : around_(around) {}

  void update() override { answers_.deliver(); }
  void open(const std::string& url, std::function<void()> onFailure) override {
    around_.hasBrowser ? around_.opened.push_back(url) : answers_.post(onFailure);
  }
  bool copyToClipboard(const std::string& text) override {
    if (around_.hasClipboard) around_.clipboard = text;
    return around_.hasClipboard;
  }
  void notify(const std::string& text) override { around_.notes.push_back(text); }
  void allowScreenSaver(bool) override {}
  void lookUpSecret(const std::string& name, std::function<void(std::optional<std::string>)> onAnswer) override {
    const bool found = around_.hasKeyring && around_.keyring.contains(name);
    answers_.post(std::bind_front(onAnswer, found ? std::optional(around_.keyring[name]) : std::nullopt));
  }
  void storeSecret(const std::string& name, const std::string& secret, std::function<void(bool)> onAnswer) override {
    if (around_.hasKeyring) around_.keyring[name] = secret;
    answers_.post(std::bind_front(onAnswer, around_.hasKeyring));
  }

private:
  Surroundings& around_;
  Mailbox answers_;
};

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
