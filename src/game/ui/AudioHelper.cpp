/*
 * Applies the saved music and sound switches to the engine. The settings are the one source of
 * truth: toggles save first, and the apply methods then read the state back.
 */
#include "game/ui/AudioHelper.h"

#include "game/db/DbManager.h"

namespace game {
namespace {

constexpr double kMusicVolume = 0.4;
constexpr double kMaxMusicVolume = 0.5;

}  // namespace

bool AudioHelper::isMusicOn() const {
  return db_.dbSettings.musicState == SwitchState::On;
}

bool AudioHelper::isSoundOn() const {
  return db_.dbSettings.soundState == SwitchState::On;
}

void AudioHelper::saveMusicState(SwitchState state) {
  db_.set(&DbSettings::musicState, state);
}

void AudioHelper::saveSoundState(SwitchState state) {
  db_.set(&DbSettings::soundState, state);
}

// Both channels are set, whichever is playing. Switching music off only brings the volume to 0 and
// stops no track.
void AudioHelper::applyMusic() {
  for (const int channel : {BGM1_CHANNEL, BGM2_CHANNEL}) {
    audio_.setVolume(channel, isMusicOn() ? kMusicVolume : 0);
    audio_.setMaxVolume(channel, kMaxMusicVolume);
  }
}

void AudioHelper::applySound() {
  effectVolume_ = isSoundOn() ? 1 : 0;
}

void AudioHelper::toggleMusic() {
  saveMusicState(isMusicOn() ? SwitchState::Off : SwitchState::On);
  applyMusic();
}

void AudioHelper::toggleSound() {
  saveSoundState(isSoundOn() ? SwitchState::Off : SwitchState::On);
  applySound();
}

void AudioHelper::play(std::string_view sound) {
  if (isSoundOn()) audio_.playEffect(sound, effectVolume_);
}

// With music switched off the track still starts, at volume 0, so toggleMusic() only has to raise
// the volume. Channels other than the two for music are ignored.
void AudioHelper::playMusic(std::string_view sound, int channel, engine::Millis fadeIn) {
  if (channel != BGM1_CHANNEL && channel != BGM2_CHANNEL) return;
  // A fade-out has left the channel's volume at 0.
  applyMusic();
  audio_.playMusic(channel, sound, -1, fadeIn);
}

}  // namespace game
