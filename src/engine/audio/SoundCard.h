#pragma once

#include "engine/audio/Audio.h"

namespace engine {

/// The machine's sound output. Where there is none, it plays nothing and the game is silent.
class SoundCard : public Speaker {
public:
  SoundCard();
  ~SoundCard() override;

  void playEffect(const std::string& file, double volume) override;
  void playStream(int channel, const std::string& file, int loops) override;
  void setStreamVolume(int channel, double volume) override;
  void stopStream(int channel) override;

  /// Holds all sound where it is, or lets it go on.
  void setPaused(bool isPaused);

private:
  struct Mixer;
  std::unique_ptr<Mixer> mixer_;
};

}  // namespace engine
