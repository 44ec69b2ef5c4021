#pragma once

#include "engine/audio/Audio.h"
#include "game/config/Constants.h"
#include "game/db/DbSettings.h"

namespace game {

class DbManager;

/// Plays music and effects as the player's two switches allow.
class AudioHelper {
public:
  AudioHelper(engine::Stage& stage, engine::Speaker& speaker, DbManager& db) : audio_(stage, speaker), db_(db) {}

  bool isMusicOn() const;
  bool isSoundOn() const;
  void saveMusicState(SwitchState state);
  void saveSoundState(SwitchState state);
  void applyMusic();
  void applySound();
  void toggleMusic();
  void toggleSound();

  /// An effect, such as `BUTTON_SOUND`.
  void play(std::string_view sound);

  /// Music without end on `BGM1_CHANNEL` or `BGM2_CHANNEL`. While music is off it plays silently.
  void playMusic(std::string_view sound, int channel, engine::Millis fadeIn = 0ms);
  void fadeOut(int channel, engine::Millis time = 500ms) { audio_.fadeOut(channel, time); }
  void stop(int channel, engine::Millis delay = 0ms) { audio_.stop(channel, delay); }
  bool isPlaying(int channel) const { return audio_.isPlaying(channel); }

private:
  engine::Audio audio_;
  DbManager& db_;
  double effectVolume_ = 1;
};

}  // namespace game
