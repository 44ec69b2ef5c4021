/*
 * Plays effects through SDL_mixer's channels and mixes the music streams itself in a hook that
 * SDL_mixer calls on its audio thread. The game's thread changes streams, volumes and the pause
 * flag under the mutex that the hook also takes. The effect cache is used by the game's thread
 * alone and needs no lock. Without an open device, effects and streams are ignored.
 */
#include "engine/audio/SoundCard.h"

#include <SDL_mixer.h>

#include <mutex>
#include <optional>

#include "engine/audio/MusicStream.h"
#include "engine/render/Sdl.h"

namespace engine {
namespace {

// Counted in left and right pairs: 1024 at 44100 a second is about 23 ms of sound.
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 24;

}  // namespace

// SDL_mixer streams only one piece at a time, so the music channels are mixed here, on its thread.
struct SoundCard::Mixer {
  struct Channel {
    std::optional<MusicStream> stream;
    double volume = 1;
  };
  using ChunkPtr = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

  Mixer() {
    // The final 0 allows no change of format, so the hook can treat its bytes as 16-bit stereo at
    // `kRate`.
    isOpen = subsystem.started() &&
             Mix_OpenAudioDevice(MusicStream::kRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0;
    if (!isOpen) return;
    Mix_AllocateChannels(kEffectChannels);
    Mix_HookMusic(mixMusic, this);
  }

  ~Mixer() {
    if (!isOpen) return;
    // Unhooked first, as the hook uses this object. The chunks must then be freed before the mixer
    // closes, and the map's own destructor would run too late.
    Mix_HookMusic(nullptr, nullptr);
    effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
  }

  static void mixMusic(void* self, Uint8* bytes, int length) {
    auto& mixer = *static_cast<Mixer*>(self);
    const std::scoped_lock lock(mixer.mutex);
    const std::span samples(reinterpret_cast<std::int16_t*>(bytes), length / sizeof(std::int16_t));
    for (auto& [number, channel] : mixer.channels) {
      // A paused stream is not read, so it later goes on from the same place.
      if (channel.stream && !mixer.isPaused) channel.stream->mixInto(samples, channel.volume);
    }
  }

  SdlSubsystem subsystem{SDL_INIT_AUDIO};
  bool isOpen = false;
  std::map<std::string, ChunkPtr> effects;

  std::mutex mutex;
  std::map<int, Channel> channels;
  bool isPaused = false;
};

SoundCard::SoundCard() : mixer_(std::make_unique<Mixer>()) {}

SoundCard::~SoundCard() = default;

void SoundCard::playEffect(const std::string& file, double volume) {
  if (!mixer_->isOpen) return;
  auto& chunk = mixer_->effects.try_emplace(file, nullptr, Mix_FreeChunk).first->second;
  // A chunk that failed to load stays null in the cache and is tried again next time.
  if (!chunk) chunk.reset(Mix_LoadWAV(file.c_str()));
  if (!chunk) return;
  // The volume belongs to the shared chunk, so it also changes copies of this effect still
  // sounding.
  Mix_VolumeChunk(chunk.get(), static_cast<int>(volume * MIX_MAX_VOLUME));
  Mix_PlayChannel(-1, chunk.get(), 0);
}

void SoundCard::playStream(int channel, const std::string& file, int loops) {
  if (!mixer_->isOpen) return;
  // Opened before the lock is taken, so that file access does not hold up the audio thread.
  MusicStream stream(file, loops);
  const std::scoped_lock lock(mixer_->mutex);
  mixer_->channels[channel].stream = std::move(stream);
}

void SoundCard::setStreamVolume(int channel, double volume) {
  const std::scoped_lock lock(mixer_->mutex);
  mixer_->channels[channel].volume = volume;
}

void SoundCard::stopStream(int channel) {
  const std::scoped_lock lock(mixer_->mutex);
  mixer_->channels[channel].stream.reset();
}

void SoundCard::setPaused(bool isPaused) {
  if (!mixer_->isOpen) return;
  // This reaches the effect channels only; the hooked music needs the flag below.
  isPaused ? Mix_Pause(-1) : Mix_Resume(-1);
  const std::scoped_lock lock(mixer_->mutex);
  mixer_->isPaused = isPaused;
}

}  // namespace engine
