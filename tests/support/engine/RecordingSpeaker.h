#pragma once

#include <vector>

#include "engine/audio/Audio.h"

namespace engine {

/// Notes what would be heard. Sounds are named by their file's name, such as "whoosh.mp3".
class RecordingSpeaker : public Speaker {
public:
  struct Stream {
    std::string name;  ///< Empty while nothing plays.
    double volume = 1;
  };

  std::vector<std::string> effects;
  std::map<int, Stream> streams;

  void playEffect(const std::string& file, double) override { effects.push_back(nameOf(file)); }
  void playStream(int channel, const std::string& file, int) override { streams[channel].name = nameOf(file); }
  void setStreamVolume(int channel, double volume) override { streams[channel].volume = volume; }
  void stopStream(int channel) override { streams[channel].name.clear(); }

private:
  static std::string nameOf(const std::string& file) { return file.substr(file.rfind('/') + 1); }
};

}  // namespace engine
