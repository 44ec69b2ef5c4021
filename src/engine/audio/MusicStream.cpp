/*
 * Decodes an mp3 piece by piece and adds it to samples that may already hold other music.
 * `mixInto` asks `read` for more until the buffer is full or the stream ends; `read` does the
 * looping. A decoder that failed to open is dropped, and `read` then gives nothing.
 */
#include "engine/audio/MusicStream.h"

#include <mpg123.h>

#include <algorithm>
#include <array>

namespace engine {

MusicStream::MusicStream(const std::string& file, int loops)
    : decoder_(mpg123_new(nullptr, nullptr), mpg123_delete), loops_(loops) {
  if (!decoder_) return;
  mpg123_param(decoder_.get(), MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
  // Clears the accepted formats so that the next call leaves just one, the one that `mixInto` can
  // add directly.
  mpg123_format_none(decoder_.get());
  mpg123_format(decoder_.get(), kRate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
  if (mpg123_open(decoder_.get(), file.c_str()) != MPG123_OK) decoder_.reset();
}

void MusicStream::mixInto(std::span<std::int16_t> samples, double volume) {
  // Worked out before `samples` shrinks: over 2048 samples from 0 to 1, the first 1024 end at 0.5.
  const double glide = (volume - lastVolume_) / static_cast<double>(samples.size());
  std::array<std::int16_t, 1024> decoded{};
  while (const std::size_t count = read(std::span(decoded).first(std::min(decoded.size(), samples.size())))) {
    for (std::size_t i = 0; i < count; ++i) {
      lastVolume_ += glide;
      samples[i] = static_cast<std::int16_t>(std::clamp(samples[i] + decoded[i] * lastVolume_, -32768.0, 32767.0));
    }
    samples = samples.subspan(count);
  }
  // Removes rounding errors, and completes the glide if the stream ended early.
  lastVolume_ = volume;
}

std::size_t MusicStream::read(std::span<std::int16_t> samples) {
  // The decoder may first announce its format and may then stand at the file's end; a third empty answer is final.
  for (int attempt = 0; attempt < 3 && decoder_ && !samples.empty(); ++attempt) {
    std::size_t bytes = 0;
    const int result = mpg123_read(decoder_.get(), samples.data(), samples.size_bytes(), &bytes);
    if (bytes > 0) return bytes / sizeof(std::int16_t);
    if (result != MPG123_DONE || loops_ == 0) continue;
    // With -1 the count is left alone, so the repeats do not run out.
    if (loops_ > 0) --loops_;
    mpg123_seek(decoder_.get(), 0, SEEK_SET);
  }
  return 0;
}

}  // namespace engine
