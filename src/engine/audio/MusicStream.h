#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct mpg123_handle_struct;

namespace engine {

/// An mp3 file decoded as it is played, into stereo samples, and looped without a gap.
class MusicStream {
public:
  static constexpr int kRate = 44100;

  /// `loops` counts the repeats, -1 for no end. A file that cannot be read is silent.
  MusicStream(const std::string& file, int loops);

  /// Adds the next samples, left and right in turn, to those given, at a volume that glides from the one before.
  void mixInto(std::span<std::int16_t> samples, double volume);

private:
  std::size_t read(std::span<std::int16_t> samples);

  std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> decoder_;
  int loops_;
  double lastVolume_ = 0;
};

}  // namespace engine
