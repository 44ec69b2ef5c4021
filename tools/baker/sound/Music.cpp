#include "baker/sound/Music.h"

#include <cmath>
#include <cstring>

#include "baker/base/BakeError.h"
#include "baker/base/Text.h"
#include "baker/sound/Workbench.h"

namespace baker {
namespace {

/// Long enough to take in a phrase, so that the quiet parts of a piece stay quiet.
constexpr double kLoudnessSeconds = 8;

/// The number on the line that starts with `key`.
double settingOf(const std::string& score, const std::string& key) {
  const auto line = score.find("\n" + key);
  const auto start = line + 1 + key.size();
  const auto value =
      line == std::string::npos ? std::nullopt : numberIn(score.substr(start, score.find('\n', start) - start));
  if (!value) throw BakeError("a line \"" + key + "\" with a number is missing");
  return *value;
}

Wave perform(const std::string& score, const Path& soundFont) {
  if (!std::filesystem::exists(soundFont)) throw BakeError("there is no sound font " + soundFont.string());
  const Workbench bench;
  writeFile(bench / "score.abc", score);
  // abc2midi reports success even for a bar of the wrong length, which would put the voices out of step.
  const auto remarks = bench.run({"abc2midi", "score.abc", "-o", "score.mid"});
  if (remarks.find("Error") != std::string::npos || remarks.find("Warning") != std::string::npos) {
    throw BakeError(remarks);
  }
  // The settings file also keeps the user's own from being read.
  writeFile(bench / "room",
            "set synth.reverb.room-size 0.62\nset synth.reverb.damp 0.35\nset synth.reverb.width 0.9\n"
            "set synth.reverb.level 0.7\nset synth.chorus.active 0\n");
  bench.run({"fluidsynth", "-niq", "-f", "room", "-r", std::to_string(kSampleRate), "-T", "raw", "-O", "float", "-E",
             "cpu", "-F", "take.raw", std::filesystem::absolute(soundFont), "score.mid"});
  const auto bytes = readFile(bench / "take.raw");
  Wave wave(bytes.size() / sizeof(float));
  std::memcpy(wave.data(), bytes.data(), wave.size() * sizeof(float));
  return wave;
}

}  // namespace

Wave performLoop(const std::string& score, const Path& soundFont) {
  const double frames = std::round(settingOf(score, "% beats") * 60 / settingOf(score, "Q:1/4=") * kSampleRate);
  auto wave = perform(score, soundFont);
  if (!(frames >= 1 && frames * kChannels <= wave.size())) throw BakeError("the score is not as long as its beats");
  foldIntoLoop(wave, static_cast<std::size_t>(frames));
  setLevel(wave, settingOf(score, "% level"), kLoudnessSeconds);
  return wave;
}

}  // namespace baker
