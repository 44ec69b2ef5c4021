#pragma once

#include "game/ui/Display.h"

namespace game {

class I18n;

/// The page of options that stands at the right edge of the screen.
class SettingsView : public engine::Fluent<SettingsView, Group> {
public:
  SettingsView(engine::Stage& stage, const I18n& i18n, bool isMusicOn, bool isSoundOn);

  /// Tell whether "on" or "off" was pressed, also when it was the one chosen already.
  engine::Signal<bool> musicPressed, soundPressed;

  Ref<Button> backBtn, languageBtn;

  /// Out of the screen's edge, and back into it.
  void slideOut();
  void slideIn();

private:
  void addPaper();
  Group& addRow(double rowY, std::string_view frame);
  Group& addSection(double rowY, const std::string& key);
  void addSwitches(double rowY, const std::string& key, bool isOn, engine::Signal<bool>& pressed);
  double hiddenX() const;

  const I18n& i18n_;
  ImageSheet sheet_;

  /// Its origin is the screen's top right corner.
  Ref<Group> slideGroup_;
};

}  // namespace game
