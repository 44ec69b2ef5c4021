/*
 * Keeps the volume, limit and fade of each music channel and passes their product to the speaker.
 * The fade is a factor of its own, so fading in or out leaves the set volume alone until a
 * fade-out ends. A channel has one `pending` slot, shared by fades and delayed stops.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/Stage.h"

namespace engine {

void Audio::playEffect(std::string_view path, double volume) {
  speaker_.playEffect(fileOf(path), volume);
}

void Audio::playMusic(int channel, std::string_view path, int loops, Millis fadeIn) {
  Channel& state = channels_[channel];
  state.pending.reset();
  state.isPlaying = true;
  state.fade = fadeIn > 0ms ? 0 : 1;
  // Set before the stream starts, so that a fade-in begins from silence.
  apply(channel);
  speaker_.playStream(channel, fileOf(path), loops);
  if (fadeIn > 0ms) fade(channel, 1, fadeIn, [] {});
}

void Audio::fadeOut(int channel, Millis time) {
  fade(channel, 0, time, [this, channel] {
    // The volume stays 0 afterwards: music started later on this channel is silent until
    // `setVolume` raises it.
    setVolume(channel, 0);
    stop(channel);
  });
}

void Audio::stop(int channel, Millis delay) {
  Channel& state = channels_[channel];
  if (delay > 0ms) {
    stage_.timers.after(state.pending, delay, [this, channel] { stop(channel); });
    return;
  }
  state.pending.reset();
  state.isPlaying = false;
  speaker_.stopStream(channel);
}

void Audio::setVolume(int channel, double volume) {
  channels_[channel].volume = volume;
  apply(channel);
}

void Audio::setMaxVolume(int channel, double volume) {
  channels_[channel].maxVolume = volume;
  apply(channel);
}

std::string Audio::fileOf(std::string_view path) const {
  std::string file = stage_.assets.fileOf(path);
  // Only reports the missing file; the path still goes to the speaker.
  if (std::error_code error; !std::filesystem::exists(file, error)) stage_.assets.missing.emit(std::string(path));
  return file;
}

void Audio::fade(int channel, double goal, Millis time, std::function<void()> done) {
  Channel& state = channels_[channel];
  state.pending.reset();
  const int steps = std::max(1, static_cast<int>(time / Stage::kFrame));
  // Holding `state` by reference works because map entries stay in place and none is erased. With
  // 10 steps from 1 to 0, the fifth sets 0.5 and the tenth exactly 0.
  const auto step = [=, this, &state, from = state.fade, count = 0]() mutable {
    state.fade = std::lerp(from, goal, static_cast<double>(++count) / steps);
    apply(channel);
    if (count == steps) done();
  };
  stage_.timers.every(state.pending, time / steps, step, steps);
}

void Audio::apply(int channel) {
  const Channel& state = channels_[channel];
  // Volume 0.8 with maximum 0.5, halfway through a fade, sounds at 0.25.
  speaker_.setStreamVolume(channel, std::min(state.volume, state.maxVolume) * state.fade);
}

}  // namespace engine
