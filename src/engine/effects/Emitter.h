#pragma once

#include "engine/base/Random.h"
#include "engine/display/Image.h"
#include "engine/effects/Physics.h"

namespace engine {

/// How the particles of one kind look and move. Speeds and changes are per second, angles in degrees.
struct ParticleType {
  /// Each particle shows one of these, at the size of its packed picture unless `size` is given.
  std::vector<Frame> frames;
  std::optional<Vec2> size;
  Millis lifeTime = 1000ms;
  Blend blendMode = Blend::normal;

  double velocityStart = 0;
  double velocityVariation = 0;  ///< Up to this much faster.
  double velocityChange = 0;
  double directionVariation = 0;  ///< The whole fan around the emitter's direction.

  double rotationVariation = 0;
  double rotationChange = 0;
  bool autoOrientation = false;  ///< Turned along its motion.

  double alphaStart = 1;
  double fadeInSpeed = 0;
  double fadeOutSpeed = 0;  ///< Negative.

  /// The age from which the particle fades out; half its life when not given.
  std::optional<Millis> fadeOutDelay;

  double scaleStart = 1;
  double scaleVariation = 0;  ///< Up to this much larger.
  double scaleInSpeed = 0;
  double scaleMax = 10;

  bool killOutsideScreen = false;

  /// With a world, each particle is a body in it. The world must last as long as the emitter emits.
  Physics* physics = nullptr;
  BodyOptions body;
};

struct Emission {
  double rate = 1;  ///< Particles per second.
  Millis duration = 1000ms;
  Millis delay = 0ms;

  /// Clockwise from straight up.
  double direction = 0;
  bool loops = false;

  /// The emitter removes itself when its emission is over and its last particle gone.
  bool removesItself = false;
};

/// A group that emits particles from its origin.
class Emitter : public Fluent<Emitter, Group> {
public:
  Emitter(Stage& stage, ParticleType type, Emission emission, std::uint64_t seed);

  /// Starts the emission, or starts it again; particles under way go on.
  void start();
  bool isEmitting() const { return emitting_.active(); }

  /// Ends the emission and removes every particle at once.
  void clear();

private:
  struct Particle {
    Ref<Image> image;
    Vec2 heading;
    double speed;
    Millis age;
  };

  void emit();
  void update();
  bool advance(Particle& particle) const;

  ParticleType type_;
  Emission emission_;
  Random random_;
  Timer emitting_;
  std::vector<Particle> particles_;
};

}  // namespace engine
