#pragma once

#include "engine/display/Group.h"

namespace engine {

enum class BodyType { fixed, dynamic };

struct BodyOptions {
  BodyType type = BodyType::dynamic;

  /// A circle of this radius; without it, a box of the object's size.
  double radius = 0;
  double density = 1;
  double friction = 0.3;
  double bounce = 0.2;

  /// A sensor falls like any body, and collides with nothing.
  bool isSensor = false;

  /// In content units per second.
  Vec2 velocity;
};

/// A Box2D world that moves display objects. A body lives in the coordinates of its object's parent, so bodies that
/// are to meet share a parent, and it goes when its object does.
class Physics {
public:
  static constexpr double kUnitsPerMetre = 30;

  /// The world stands still until it is started.
  explicit Physics(Stage& stage);
  ~Physics();

  void start();
  void pause();

  /// In metres per second squared; (0, 9.8) at first.
  void setGravity(Vec2 gravity);

  void addBody(DisplayObject& object, const BodyOptions& options = {});

  /// Pushes an object's body at its centre, with a force in newtons, for the length of one frame.
  void applyForce(const DisplayObject& object, Vec2 force);

private:
  struct World;

  void step();

  Stage& stage_;
  std::unique_ptr<World> world_;
  Scope running_;
};

}  // namespace engine
