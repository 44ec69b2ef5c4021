#include "baker/sound/Mp3.h"

#include <cmath>
#include <cstdint>

#include "baker/base/BakeError.h"
#include "baker/sound/Workbench.h"

namespace baker {
namespace {

/// One mp3 frame, which is as far as the encoder's windows reach.
constexpr int kRunUpFrames = 1152;

/// Places in the encoder's tag, counted from its signature.
constexpr std::size_t kSkipsOffset = 21;
constexpr std::size_t kChecksumOffset = 34;

std::uint16_t crc16(std::string_view bytes) {
  std::uint16_t crc = 0;
  for (const unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? crc >> 1 ^ 0xa001 : crc >> 1;
  }
  return crc;
}

void putBigEndian(std::string& bytes, std::size_t at, int length, std::uint32_t value) {
  for (int index = length - 1; index >= 0; --index, value >>= 8) bytes.at(at + index) = static_cast<char>(value);
}

/// Has the decoder drop more at both ends. The tag counts the delay and the padding in 12 bits each.
void widenSkips(std::string& mp3, int frames) {
  const auto tag = mp3.find("LAME");
  if (tag == std::string::npos) throw BakeError("the encoder wrote no tag");
  std::uint32_t skips = 0;
  for (const unsigned char byte : mp3.substr(tag + kSkipsOffset, 3)) skips = skips << 8 | byte;
  putBigEndian(mp3, tag + kSkipsOffset, 3, skips + (frames << 12) + frames);
  putBigEndian(mp3, tag + kChecksumOffset, 2, crc16(std::string_view(mp3).substr(0, tag + kChecksumOffset)));
}

}  // namespace

std::string encodeMp3(const Wave& wave) {
  std::string samples(wave.size() * 2, '\0');
  for (std::size_t index = 0; index < wave.size(); ++index) {
    putBigEndian(samples, index * 2, 2, static_cast<std::uint32_t>(std::lround(wave[index] * INT16_MAX)));
  }
  const Workbench bench;
  writeFile(bench / "sound.raw", samples);
  bench.run({"lame", "--quiet", "-r", "-s", std::to_string(kSampleRate / 1000.0), "--big-endian", "--noreplaygain",
             "-V", "2", "sound.raw", "sound.mp3"});
  return readFile(bench / "sound.mp3");
}

std::string encodeMp3Loop(const Wave& wave) {
  // An encoder takes silence to lie beyond both ends, and smears that step into a click. So it is given a little of
  // the rounds before and after, which the decoder is then told to drop.
  const std::ptrdiff_t runUp = kRunUpFrames * kChannels;
  if (std::ssize(wave) < runUp) throw BakeError("too short for a loop");
  Wave extended(wave.end() - runUp, wave.end());
  extended.insert(extended.end(), wave.begin(), wave.end());
  extended.insert(extended.end(), wave.begin(), wave.begin() + runUp);
  auto mp3 = encodeMp3(extended);
  widenSkips(mp3, kRunUpFrames);
  return mp3;
}

}  // namespace baker
