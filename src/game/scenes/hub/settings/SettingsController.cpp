/*
 * Joins the options page to the audio, the database and the translations. The view only reports
 * presses; the handlers here compare them with the state in force, change it and, for the
 * language, save it before applying it.
 */
#include "game/scenes/hub/settings/SettingsController.h"

#include "device/Device.h"
#include "game/config/Constants.h"
#include "game/db/DbManager.h"
#include "game/i18n/I18n.h"
#include "game/scenes/hub/settings/SettingsView.h"
#include "game/ui/Ui.h"

namespace game {

void SettingsController::createScene() {
  announce();
  convertLanguage();
  lang_ = i18n.language();

  view_ = add<SettingsView>(i18n, ui.audio.isMusicOn(), ui.audio.isSoundOn());
  view_->musicPressed.connect(*this, [this](bool isOn) {
    // A press on the choice already in force is reported too, and a toggle would then reverse it.
    if (isOn != ui.audio.isMusicOn()) ui.audio.toggleMusic();
  });
  view_->soundPressed.connect(*this, [this](bool isOn) {
    if (isOn != ui.audio.isSoundOn()) ui.audio.toggleSound();
  });
  view_->languageBtn->onTap([this] { onLanguageTap(); });
  answerWith(*view_->backBtn, [this] { closeSettings(); });
  view_->slideOut();
  ui.frameGroup.hideFrameGroup();
}

void SettingsController::willEnterScene() {
  ui.frameGroup.hideStaminaBar();
}

void SettingsController::enterScene() {
  ui.audio.play(WHOOSH_SOUND);
}

void SettingsController::onBackKey() {
  answer([this] { closeSettings(); });
}

void SettingsController::convertLanguage() {
  game.i18n.convertLanguage(db.getUserLanguage(), game.device.system.info());
}

void SettingsController::onLanguageTap() {
  // Stepping on from lang_ keeps the taps moving through the languages even where
  // convertLanguage() settles on another one.
  lang_ = I18n::nextLanguage(lang_);
  // Must come before convertLanguage(), which reads the language back from the database.
  db.setUserLanguage(lang_);
  convertLanguage();
  view_->languageBtn->label()->setText(i18n("translatedlanguage"));
}

void SettingsController::closeSettings() {
  view_->slideIn();
  ui.audio.play(WHOOSH_SOUND);
  after(200ms, [this] { hide(); });
}

}  // namespace game
