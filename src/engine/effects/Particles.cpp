/*
 * Finds or creates the emitter for a name and starts it, holding references that turn empty when
 * an emitter leaves its group. Each new emitter draws its seed from the shared generator.
 */
#include "engine/effects/Particles.h"

#include <algorithm>

namespace engine {

Emitter& Particles::start(const std::string& name, Group& parent, Vec2 position, ParticleType type,
                          const Emission& emission) {
  // The search below dereferences each entry, so empty ones must go first.
  std::erase_if(emitters_, [](const auto& emitter) { return !emitter; });
  const auto running = std::ranges::find_if(
      emitters_, [&](const auto& emitter) { return emitter->name == name && emitter->isEmitting(); });
  // A running emitter keeps its own type and emission, and the ones passed are ignored. One that
  // has ceased to emit is not reused, so several can share a name.
  Emitter& emitter = running != emitters_.end()
                         ? **running
                         : *emitters_.emplace_back(
                               parent.add<Emitter>(std::move(type), emission, random_.next()).at(position).named(name));
  emitter.start();
  return emitter;
}

void Particles::clear(std::string_view name) {
  for (const auto& emitter : emitters_) {
    if (emitter && emitter->name == name) emitter->clear();
  }
}

void Particles::clearAll() {
  for (const auto& emitter : emitters_) {
    if (emitter) emitter->clear();
  }
}

}  // namespace engine
