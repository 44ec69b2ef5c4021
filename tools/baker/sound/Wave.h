#pragma once

#include <cstddef>
#include <vector>

namespace baker {

constexpr int kSampleRate = 44100;

/// Stereo sound, left and right in turn, with full scale at 1.
using Wave = std::vector<float>;
constexpr std::size_t kChannels = 2;

/// Cuts the wave to `frames` and lays what rings on after that over its start, as it would sound the second time.
void foldIntoLoop(Wave& wave, std::size_t frames);

/// Brings the loudest stretch of `seconds` to an RMS level in dB below full scale, and rounds off any peak that
/// would then come near clipping.
void setLevel(Wave& wave, double decibels, double seconds);

}  // namespace baker
