/*
 * Mirrors display objects as Box2D bodies and copies the bodies' places back after each step.
 * Objects work in units and degrees, Box2D in metres and radians, so values are converted on the
 * way in and out. A frame timer drives step(), and pausing drops that timer while the world keeps
 * its state.
 */
#include "engine/effects/Physics.h"

#include <box2d/box2d.h>

#include "engine/Stage.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 toBox2d(Vec2 vector) {
  return {static_cast<float>(vector.x), static_cast<float>(vector.y)};
}

// 60 units become 2 metres. Gravity and forces are in metres already and go through toBox2d()
// alone.
b2Vec2 inMetres(Vec2 units) {
  return toBox2d(units / Physics::kUnitsPerMetre);
}

}  // namespace

struct Physics::World {
  struct Body {
    Ref<DisplayObject> object;
    // Owned by the Box2D world, and valid until step() destroys it.
    b2Body* body;
  };

  b2World box2d{{0, 9.8f}};
  std::vector<Body> bodies;
};

Physics::Physics(Stage& stage) : stage_(stage), world_(std::make_unique<World>()) {}

Physics::~Physics() = default;

void Physics::start() {
  // Drops the former timer, so that a second start does not step the world twice per frame.
  running_.reset();
  stage_.timers.every(running_, Stage::kFrame, [this] { step(); });
}

void Physics::pause() {
  running_.reset();
}

void Physics::setGravity(Vec2 gravity) {
  world_->box2d.SetGravity(toBox2d(gravity));
}

void Physics::addBody(DisplayObject& object, const BodyOptions& options) {
  b2BodyDef definition;
  definition.type = options.type == BodyType::dynamic ? b2_dynamicBody : b2_staticBody;
  definition.position = inMetres(object.position());
  definition.angle = static_cast<float>(object.rotation * kRadiansPerDegree);
  definition.linearVelocity = inMetres(options.velocity);

  b2CircleShape circle;
  circle.m_radius = inMetres({options.radius, 0}).x;
  b2PolygonShape box;
  // SetAsBox takes half sizes. A side counts as at least one unit, so an object without height
  // still gets a box with an area: 0 becomes 0.5 / 30 metres.
  const b2Vec2 half = inMetres({std::max(object.width(), 1.0) / 2, std::max(object.height(), 1.0) / 2});
  box.SetAsBox(half.x, half.y);

  b2FixtureDef fixture;
  fixture.shape = options.radius > 0 ? static_cast<b2Shape*>(&circle) : &box;
  fixture.density = static_cast<float>(options.density);
  fixture.friction = static_cast<float>(options.friction);
  fixture.restitution = static_cast<float>(options.bounce);
  fixture.isSensor = options.isSensor;

  b2Body* body = world_->box2d.CreateBody(&definition);
  // Box2D copies the shape and the definitions, so these locals may go.
  body->CreateFixture(&fixture);
  world_->bodies.push_back({object, body});
}

void Physics::applyForce(const DisplayObject& object, Vec2 force) {
  for (const auto& entry : world_->bodies) {
    // The last argument wakes a sleeping body, which would otherwise ignore the force.
    if (entry.object.get() == &object) entry.body->ApplyForceToCenter(toBox2d(force), true);
  }
}

void Physics::step() {
  // Bodies of vanished objects go before the step: they must not push others, and the loop below
  // dereferences every object.
  std::erase_if(world_->bodies, [this](const World::Body& entry) {
    if (!entry.object) world_->box2d.DestroyBody(entry.body);
    return !entry.object;
  });
  world_->box2d.Step(std::chrono::duration<float>(Stage::kFrame).count(), kVelocityIterations, kPositionIterations);
  // Overwrites place and rotation for fixed bodies too, so a change made to the object by hand
  // lasts only until the next step.
  for (const auto& [object, body] : world_->bodies) {
    object->x = body->GetPosition().x * kUnitsPerMetre;
    object->y = body->GetPosition().y * kUnitsPerMetre;
    object->rotation = body->GetAngle() / kRadiansPerDegree;
  }
}

}  // namespace engine
