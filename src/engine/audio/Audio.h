#pragma once

#include <map>
#include <string>

#include "engine/motion/Timers.h"

namespace engine {

/// Where sound goes: the sound card, or a test's record of it.
class Speaker {
public:
  virtual ~Speaker() = default;

  virtual void playEffect(const std::string& file, double volume) = 0;

  /// Streams a file on a channel, in place of what played there; `loops` counts the repeats, -1 for no end.
  virtual void playStream(int channel, const std::string& file, int loops) = 0;
  virtual void setStreamVolume(int channel, double volume) = 0;
  virtual void stopStream(int channel) = 0;
};

class Stage;

/// Sound effects, and music channels with volumes and fades. Files are named as assets.
class Audio {
public:
  Audio(Stage& stage, Speaker& speaker) : stage_(stage), speaker_(speaker) {}

  /// Plays an effect on any free channel.
  void playEffect(std::string_view path, double volume = 1);

  void playMusic(int channel, std::string_view path, int loops = -1, Millis fadeIn = 0ms);

  /// Lowers the music to silence and stops it. The channel's volume is then 0.
  void fadeOut(int channel, Millis time);
  void stop(int channel, Millis delay = 0ms);
  bool isPlaying(int channel) const { return channels_.contains(channel) && channels_.at(channel).isPlaying; }

  /// From 0 to 1; a channel never sounds louder than its maximum.
  void setVolume(int channel, double volume);
  void setMaxVolume(int channel, double volume);
  double getVolume(int channel) { return channels_[channel].volume; }

private:
  struct Channel {
    double volume = 1;
    double maxVolume = 1;
    double fade = 1;
    bool isPlaying = false;
    Scope pending;  ///< A fade or a delayed stop.
  };

  std::string fileOf(std::string_view path) const;
  void fade(int channel, double goal, Millis time, std::function<void()> done);
  void apply(int channel);

  Stage& stage_;
  Speaker& speaker_;
  std::map<int, Channel> channels_;
};

}  // namespace engine
