#pragma once

#include "engine/effects/Emitter.h"

namespace engine {

/// Keeps emitters by name. Their chance comes from a generator of their own, so effects never change a game's course.
class Particles {
public:
  explicit Particles(std::uint64_t seed) : random_(seed) {}

  /// Starts an emitter at a point of a group. While one of that name is still emitting, that one starts again instead,
  /// where it stands.
  Emitter& start(const std::string& name, Group& parent, Vec2 position, ParticleType type, const Emission& emission);

  /// Ends the emitters of a name, or all, and removes their particles at once.
  void clear(std::string_view name);
  void clearAll();

private:
  Random random_;
  std::vector<Ref<Emitter>> emitters_;
};

}  // namespace engine
