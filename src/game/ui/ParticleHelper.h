#pragma once

#include "engine/effects/Particles.h"
#include "game/ui/Display.h"

namespace game {

/// The particle effects that several screens share. One that is asked for while its like still emits starts that one
/// again.
class ParticleHelper {
public:
  ParticleHelper(engine::Stage& stage, std::uint64_t seed) : service(seed), physics_(stage) {
    // The coins of a flock fall as in the fridge, where they are seen most.
    physics_.setGravity({0, 10});
  }

  /// For effects of a screen's own.
  engine::Particles service;

  void renderSmokeParticle(Group& group, Vec2 position, const std::string& emitterName);

  /// In the object's parent, at an offset from the object.
  void renderSpiralParticle(const DisplayObject& object, Vec2 offset = {});
  void renderComboFlare(Group& group);
  void renderCoinFlocking(Group& group, Vec2 position);

  /// Removes the emitter's particles at once.
  void stopEmitter(std::string_view emitterName) { service.clear(emitterName); }

private:
  engine::Physics physics_;
};

}  // namespace game
