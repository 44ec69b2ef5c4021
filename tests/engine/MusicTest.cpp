/*
 * Decodes music through MusicStream in uneven pieces and checks the samples at the seam between
 * two passes, after the last pass and for files without music.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/MusicStream.h"

namespace engine {
namespace {

using Samples = std::vector<std::int16_t>;

/// What a stream gives at full volume, asked for in pieces that do not divide its length.
Samples listen(MusicStream stream, std::size_t count) {
  // The size is even, so a left and right pair is never split.
  constexpr std::size_t kPiece = 2 * 999;
  Samples heard(count);
  // An empty request must use up nothing of the piece.
  stream.mixInto({}, 1);
  for (std::size_t start = 0; start < count; start += kPiece) {
    stream.mixInto(std::span(heard).subspan(start, std::min(kPiece, count - start)), 1);
  }
  return heard;
}

TEST(MusicStream, RepeatsAPieceOnTheSampleAsOftenAsAskedAndThenFallsSilent) {
  // 128 * 60 / 90 gives 85.33 seconds; rounding comes before doubling, so the length stays even.
  const auto length = 2 * static_cast<std::size_t>(std::lround(MusicStream::kRate * 128 * 60.0 / 90));
  const Samples heard = listen({"assets/audio/feeling-positive.mp3", 1}, 2 * length + 5000);
  const auto isSound = [](int sample) { return sample != 0; };

  // Sound right up to the seam rules out a gap of padding there.
  EXPECT_TRUE(std::any_of(&heard[length - 20], &heard[length], isSound));
  for (std::size_t i = 0; i < length; ++i) ASSERT_NEAR(heard[length + i], heard[i], 1) << i;
  EXPECT_TRUE(std::none_of(heard.begin() + 2 * length, heard.end(), isSound));
}

TEST(MusicStream, AFileThatIsNoMusicIsSilentEvenWhenLoopedWithoutEnd) {
  // An endless loop over no samples at all must still return.
  for (const char* file : {"assets/audio/nothing.mp3", "/dev/null"}) EXPECT_EQ(listen({file, -1}, 4000), Samples(4000));
}

}  // namespace
}  // namespace engine
