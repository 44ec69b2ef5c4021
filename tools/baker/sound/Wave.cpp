/*
 * Finishes a mixed wave: folds the tail that rings on into a loop, and scales to a loudness
 * measured as the highest RMS of a sliding window, bending the peaks afterwards.
 */
#include "baker/sound/Wave.h"

#include <algorithm>
#include <cmath>

#include "baker/base/BakeError.h"

namespace baker {
namespace {

/// Peaks are bent from the knee on and never reach the ceiling, which leaves room for the encoder's overshoot.
constexpr double kKnee = 0.55;
constexpr double kCeiling = 0.8;

double loudestRms(const Wave& wave, std::size_t window) {
  double energy = 0;
  double most = 0;
  for (std::size_t index = 0; index < wave.size(); ++index) {
    energy += wave[index] * wave[index];
    if (index >= window) energy -= wave[index - window] * wave[index - window];
    most = std::max(most, energy);
  }
  // Divides by the full window even when the wave is shorter, so a very short sound counts as
  // quieter than it is while it lasts.
  return std::sqrt(most / window);
}

double limited(double sample) {
  const double excess = std::abs(sample) - kKnee;
  if (excess <= 0) return sample;
  // A sample of 0.8 has an excess of 0.25, so it becomes 0.55 + 0.25 * tanh(1), about 0.74.
  return std::copysign(kKnee + (kCeiling - kKnee) * std::tanh(excess / (kCeiling - kKnee)), sample);
}

}  // namespace

void foldIntoLoop(Wave& wave, std::size_t frames) {
  const auto length = frames * kChannels;
  // A tail longer than the loop wraps round more than once; `frames` must not be 0.
  for (auto index = length; index < wave.size(); ++index) wave[index % length] += wave[index];
  wave.resize(length);
}

void setLevel(Wave& wave, double decibels, double seconds) {
  const double rms = loudestRms(wave, static_cast<std::size_t>(seconds * kSampleRate) * kChannels);
  if (!(rms > 1e-5)) throw BakeError("the sound is silent");
  const double gain = std::pow(10, decibels / 20) / rms;
  for (auto& sample : wave) sample = static_cast<float>(limited(sample * gain));
}

}  // namespace baker
