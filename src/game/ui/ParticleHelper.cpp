/*
 * Starts ready-made particle effects by handing the shared service an emitter name, a parent, a
 * place, the look of a particle and the emission settings. The name is the key by which a running
 * emitter is found again, to restart it or to clear it through stopEmitter. The emitters are set
 * to remove themselves, and the coins also need the physics world that this class owns.
 */
#include "game/ui/ParticleHelper.h"

#include "game/ui/Controls.h"

namespace game {

// The caller picks the name, so smokes under different names can rise side by side, while a
// repeated name restarts the earlier one.
void ParticleHelper::renderSmokeParticle(Group& group, Vec2 position, const std::string& emitterName) {
  service.start(emitterName, group, position,
                {.frames = {group.stage().assets.image("assets/images/game/ui/smoke.png")},
                 .size = Vec2{64, 64},
                 .lifeTime = 1000ms,
                 .rotationVariation = 360,
                 .alphaStart = 0.4,
                 .fadeInSpeed = 1,
                 .fadeOutSpeed = -1,
                 .scaleStart = 0.1,
                 .scaleInSpeed = 2,
                 .scaleMax = 2},
                {.rate = 3, .removesItself = true});
}

// The place is worked out once, in the parent's coordinates, so an object that moves later leaves
// the effect behind. The emitter's name is fixed, so objects share one spiral while it still
// emits.
void ParticleHelper::renderSpiralParticle(const DisplayObject& object, Vec2 offset) {
  // Without a parent there is no group to hold the emitter.
  if (!object.parent()) return;
  service.start("spiralEmitter", *object.parent(), object.position() + offset,
                {.frames = {object.stage().assets.image("assets/images/game/ui/spiral.png")},
                 .size = Vec2{102, 100},
                 .lifeTime = 5000ms,
                 .rotationVariation = 360,
                 .rotationChange = 360,
                 .alphaStart = 0,
                 .fadeInSpeed = 1,
                 .fadeOutSpeed = -1},
                {.rate = 1, .removesItself = true});
}

void ParticleHelper::renderComboFlare(Group& group) {
  const ImageSheet sheet = group.stage().assets.sheet(kTableItemSheet);
  service.start("flareEmitter", group, {},
                {.frames = {sheet["big"], sheet["mid"], sheet["small"]},
                 .lifeTime = 2000ms,
                 .blendMode = engine::Blend::add,
                 .velocityStart = 40,
                 .velocityVariation = 100,
                 .velocityChange = -10,
                 .directionVariation = 360,
                 .autoOrientation = true,
                 .fadeOutSpeed = -2,
                 .fadeOutDelay = 2ms,
                 .scaleVariation = 1,
                 .killOutsideScreen = true},
                {.rate = 5, .delay = 200ms, .removesItself = true});
}

void ParticleHelper::renderCoinFlocking(Group& group, Vec2 position) {
  // The coins have bodies that fall by the gravity set in the constructor, so the world must be
  // running.
  physics_.start();
  auto& emitter = service.start("coinFlockEmitter", group, position,
                                {.frames = {gameUiFrame(group, "coin_icon")},
                                 .lifeTime = 2000ms,
                                 .velocityStart = 80,
                                 .directionVariation = 80,
                                 .killOutsideScreen = true,
                                 .physics = &physics_,
                                 .body = {.isSensor = true}},
                                {.rate = 5, .removesItself = true});
  // Unlike the other effects, a flock that is still under way moves to the new place.
  group.insert(emitter.at(position));
}

}  // namespace game
