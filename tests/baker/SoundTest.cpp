/*
 * Decodes MP3s through SDL_mixer, as the game would play them, and checks their length and
 * loudness. The sounds are encoded from a wave, baked from small sources in a temporary project,
 * or, in the last test, read from assets/audio below the working directory. SDL's dummy driver
 * stands in for a sound card.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "baker/Project.h"
#include "baker/sound/Mp3.h"

namespace baker {
namespace {

class Sound : public Project {
protected:
  void SetUp() override {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // The hint must be set before this call, which starts the driver. No format changes are
    // allowed, so loaded sounds are converted to floats, as the cast in decode requires.
    ASSERT_EQ(Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kChannels, 1024, nullptr, 0), 0) << SDL_GetError();
  }
  void TearDown() override {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
  }

  /// The file as the game's mixer hears it.
  static Wave decode(const Path& file) {
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    if (!chunk) throw std::runtime_error(file.string() + ": " + SDL_GetError());
    const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
    // alen counts bytes, while the result counts samples over all channels, not frames.
    return {samples, samples + chunk->alen / sizeof(float)};
  }
};

TEST_F(Sound, ALoopComesBackAtItsExactLengthAndWholeAtBothEnds) {
  Wave hum;
  for (int frame = 0; frame < kSampleRate; ++frame) {
    // 220 whole cycles fill the second, so the end meets the start without a jump. The wave starts
    // at its peak of 0.5, so silence left there by the encoder would show.
    hum.insert(hum.end(), kChannels, 0.5f * std::cos(2 * std::numbers::pi * 220 * frame / kSampleRate));
  }
  writeFile(root / "hum.mp3", encodeMp3Loop(hum));

  const auto heard = decode(root / "hum.mp3");
  ASSERT_EQ(heard.size(), hum.size());
  for (std::size_t index = 0; index < hum.size(); ++index) ASSERT_NEAR(heard[index], hum[index], 0.01) << index;
}

TEST_F(Sound, TheLastNoteOfAScoreRingsOnIntoItsStart) {
  // Four beats at 120 a minute last two seconds. The first three are rests, so the early samples
  // can only hold the tail of the C on the last beat.
  writeFile(root / "audio/a.abc", "X:1\nT:a\n% beats 4\n% level -30\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nz3 C|\n");
  ASSERT_TRUE(run({"sound"})) << log;

  const auto heard = decode(root / "out/audio/a.mp3");
  ASSERT_EQ(heard.size(), 2 * kSampleRate * kChannels);
  EXPECT_GT(*std::max_element(heard.begin(), heard.begin() + 1000), 0.02);
}

TEST_F(Sound, AFaultStopsTheBakeWithItsSourcesName) {
  for (const auto& [name, text] :
       {std::pair("typo.sfx", "level -10\ntone hertz=3"),
        {"silent.sfx", "level -10\ntone gain=0"},
        {"bar.abc", "X:1\nT:a\n% beats 8\n% level -20\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nC4|C3|C4|\n"}}) {
    // Earlier faulty files stay in the folder, so each run must name the newest one despite the
    // others.
    writeFile(root / "audio" / name, text);
    EXPECT_FALSE(run({"sound"}));
    EXPECT_THAT(log, testing::HasSubstr(name));
  }
}

TEST_F(Sound, TheGamesSoundsAreAudibleAndDoNotClip) {
  for (const auto& [name, seconds] : {std::pair("feeling-positive", 45.0),
                                      {"fan-zone", 45.0},
                                      {"whoosh", 0.1},
                                      {"cowbell", 0.1},
                                      {"stamp", 0.1},
                                      {"ingredientTouch", 0.1},
                                      {"earnedMoney", 0.1},
                                      {"commonButton", 0.1}}) {
    const auto heard = decode(std::string("assets/audio/") + name + ".mp3");
    ASSERT_GE(heard.size(), seconds * kSampleRate * kChannels) << name;
    const auto [lowest, highest] = std::ranges::minmax(heard);
    EXPECT_THAT(std::max(-lowest, highest), testing::AllOf(testing::Gt(0.2), testing::Lt(0.95))) << name;
  }
}

}  // namespace
}  // namespace baker
