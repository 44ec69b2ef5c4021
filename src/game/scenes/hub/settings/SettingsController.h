#pragma once

#include "game/scenes/Dialog.h"

namespace game {

class SettingsView;

/// The options: music, sound effects and the language. Each applies and is saved at once.
class SettingsController : public Dialog {
public:
  using Dialog::Dialog;

  void createScene() override;
  void willEnterScene() override;
  void enterScene() override;
  void onBackKey() override;

private:
  void convertLanguage();
  void onLanguageTap();
  void closeSettings();

  engine::Ref<SettingsView> view_;

  /// The language that the button stands on. In an edition with a fixed language it is not the one in force.
  std::string lang_;
};

}  // namespace game
