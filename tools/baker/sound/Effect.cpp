/*
 * Reads the source line by line and adds each layer to one shared wave as it is read, then scales
 * the finished mix to the required level. A layer's gain therefore counts only relative to the
 * other layers. All noise comes from one generator with a fixed seed, so the same source gives the
 * same samples, and a new noise layer changes the noise of those after it.
 */
#include "baker/sound/Effect.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <sstream>

#include "baker/base/BakeError.h"
#include "baker/base/Text.h"

namespace baker {
namespace {

using std::numbers::pi;

/// About the time over which the ear judges how loud a short sound is.
constexpr double kLoudnessSeconds = 0.05;

struct Layer {
  bool isNoise = false;
  double at = 0;
  double attack = 1;
  double decay = 100;
  double hz = 440;
  double to = 0;
  double glide = 0;
  double q = 1;
  double gain = 1;
  double pan = 0;
  double panTo = 0;

  /// Rises smoothly, then falls by about 50 dB and ends at exactly nothing.
  double envelope(double ms) const {
    // With no attack this branch is never taken, so nothing is divided by zero.
    if (ms < attack) return std::pow(std::sin(pi / 2 * ms / attack), 2);
    const double gone = (ms - attack) / decay;
    // With attack 1 and decay 100, half the decay is gone at 51 ms: exp(-2.5) is 0.082, times
    // 0.9375 gives 0.077.
    return std::exp(-5 * gone) * (1 - std::pow(gone, 4));
  }

  // Glides by equal ratios: from 440 to 880 with a glide of 50, the pitch at 25 ms is 622. Without
  // `to` it stays at `hz`, and without `glide` the slide takes the whole layer.
  double pitch(double ms) const {
    return to > 0 ? hz * std::pow(to / hz, std::min(1.0, ms / (glide > 0 ? glide : attack + decay))) : hz;
  }
};

Layer parseLayer(const std::vector<std::string>& words) {
  static const std::map<std::string, double Layer::*> kFields{
      {"at", &Layer::at},   {"attack", &Layer::attack}, {"decay", &Layer::decay}, {"hz", &Layer::hz},
      {"to", &Layer::to},   {"glide", &Layer::glide},   {"q", &Layer::q},         {"gain", &Layer::gain},
      {"pan", &Layer::pan}, {"panTo", &Layer::panTo}};
  if (words[0] != "tone" && words[0] != "noise") throw BakeError("unknown layer \"" + words[0] + "\"");
  Layer layer{.isNoise = words[0] == "noise"};
  for (auto word = words.begin() + 1; word != words.end(); ++word) {
    const auto equals = word->find('=');
    const auto field = kFields.find(word->substr(0, equals));
    const auto value = numberIn(word->substr(equals + 1));
    // Only `pan` and `panTo` may be negative. A word without an equals sign is looked up whole,
    // both as field and as number, so it fails here.
    if (field == kFields.end() || !value || (*value < 0 && !word->starts_with("pan"))) {
      throw BakeError("bad setting \"" + *word + "\"");
    }
    layer.*field->second = *value;
  }
  return layer;
}

/// A state-variable band-pass filter, which stays stable while its centre moves.
class BandPass {
public:
  double next(double input, double hz, double q) {
    const double slope = std::tan(pi * hz / kSampleRate);
    const double band = (first_ + slope * (input - second_)) / (1 + slope * (slope + 1 / q));
    first_ = 2 * band - first_;
    second_ += 2 * slope * band;
    // A narrow or low band holds less of the noise; this keeps `gain` comparable with a tone's.
    return band * std::sqrt(kSampleRate / (2 * hz * q));
  }

private:
  double first_ = 0;
  double second_ = 0;
};

void mixIn(const Layer& layer, std::minstd_rand& chance, Wave& wave) {
  const auto framesIn = [](double ms) { return static_cast<std::size_t>(ms * kSampleRate / 1000); };
  const auto start = framesIn(layer.at);
  const auto length = framesIn(layer.attack + layer.decay);
  wave.resize(std::max(wave.size(), (start + length) * kChannels));
  BandPass filter;
  double phase = 0;
  for (std::size_t frame = 0; frame < length; ++frame) {
    const double ms = 1000.0 * frame / kSampleRate;
    const double hz = layer.pitch(ms);
    // Adding up steps, instead of multiplying pitch by time, keeps the wave unbroken while the
    // pitch glides.
    phase += 2 * pi * hz / kSampleRate;
    const double sound = layer.isNoise ? filter.next(2.0 * chance() / chance.max() - 1, hz, layer.q) : std::sin(phase);
    const double sample = sound * layer.gain * layer.envelope(ms);
    // Pan -1 gives angle 0 and only the left channel, 1 only the right, and 0 gives both 0.707, so
    // the power stays the same across the range.
    const double angle = (1 + std::lerp(layer.pan, layer.panTo, double(frame) / length)) * pi / 4;
    wave[(start + frame) * kChannels] += static_cast<float>(sample * std::cos(angle));
    wave[(start + frame) * kChannels + 1] += static_cast<float>(sample * std::sin(angle));
  }
}

}  // namespace

Wave synthesiseEffect(const std::string& source) {
  Wave wave;
  std::minstd_rand chance;
  std::optional<double> level;
  std::istringstream lines(source);
  for (std::string line; std::getline(lines, line);) {
    const auto words = wordsOf(line.substr(0, line.find('#')));
    if (words.size() == 2 && words[0] == "level") {
      level = numberIn(words[1]);
    } else if (!words.empty()) {
      mixIn(parseLayer(words), chance, wave);
    }
  }
  if (!level) throw BakeError("a line such as \"level -14\" is missing");
  setLevel(wave, *level, kLoudnessSeconds);
  return wave;
}

}  // namespace baker
