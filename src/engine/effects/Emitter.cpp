/*
 * Emits images as children of a group and moves, turns, scales and fades them once per frame. A
 * timer paces emit(), which sets up one particle by chance; update() then ages them all and drops
 * those that are done. With a physics world, motion and rotation are left to the body, while
 * scale, alpha and age stay here.
 */
#include "engine/effects/Emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/Stage.h"

namespace engine {

Emitter::Emitter(Stage& stage, ParticleType type, Emission emission, std::uint64_t seed)
    : Fluent(stage), type_(std::move(type)), emission_(emission), random_(seed) {
  everyFrame([this] { update(); });
}

void Emitter::start() {
  emitting_.cancel();
  // The timer of the delay already counts as emitting. Its callback puts the timer of the
  // particles in its place.
  emitting_ = after(emission_.delay, [this] {
    const Millis interval = 1000ms / emission_.rate;
    // At a rate of 4 over 1000 ms the interval is 250 ms and the count 4: one particle at once,
    // three from timer runs, and a fourth run that emits nothing. The small subtrahend keeps a
    // rounding error from adding a particle.
    const int count = std::max(1, static_cast<int>(std::ceil(emission_.duration / interval - 1e-9)));
    // The run after the last particle only marks the end of the emission.
    const auto next = [this, count] {
      if (emission_.loops || emitting_.count() < count) emit();
    };
    emit();
    emitting_ = every(interval, next, emission_.loops ? Timers::kEndless : count);
  });
}

void Emitter::clear() {
  emitting_.cancel();
  particles_.clear();
  removeChildren();
}

void Emitter::emit() {
  if (type_.frames.empty()) return;
  Frame frame = random_.pick(type_.frames);
  // The packed size has to be read before the next line replaces the box.
  frame.size = type_.size.value_or(frame.packed.size());
  frame.packed = Box::at({}, frame.size);

  const double direction = emission_.direction + random_.uniform(-0.5, 0.5) * type_.directionVariation;
  // The y axis points down: 0 degrees gives (0, -1), and 90 gives (1, 0).
  const Vec2 heading{std::sin(direction * kRadiansPerDegree), -std::cos(direction * kRadiansPerDegree)};
  const double speed = type_.velocityStart + random_.uniform(0, type_.velocityVariation);
  auto& image = add<Image>(std::move(frame)).blended(type_.blendMode).withAlpha(type_.alphaStart);
  image.scaled(type_.scaleStart + random_.uniform(0, type_.scaleVariation));
  image.rotated(type_.autoOrientation ? direction : random_.uniform(0, type_.rotationVariation));
  if (type_.physics) {
    BodyOptions body = type_.body;
    body.velocity = heading * speed;
    type_.physics->addBody(image, body);
  }
  particles_.push_back({image, heading, speed, 0ms});
}

void Emitter::update() {
  for (Particle& particle : particles_) {
    if (!advance(particle)) particle.image.remove();
  }
  std::erase_if(particles_, [](const Particle& particle) { return !particle.image; });
  // An emitter that removes itself must be started before its first update, as one that is idle
  // and has no particles already passes this test.
  if (emission_.removesItself && !isEmitting() && particles_.empty()) remove();
}

bool Emitter::advance(Particle& particle) const {
  constexpr double kSeconds = std::chrono::duration<double>(Stage::kFrame).count();
  Image& image = *particle.image;
  particle.age += Stage::kFrame;
  if (!type_.physics) {
    particle.speed = std::max(0.0, particle.speed + type_.velocityChange * kSeconds);
    image.at(image.position() + particle.heading * particle.speed * kSeconds);
    image.rotation += type_.rotationChange * kSeconds;
  }
  image.scaled(std::min(image.xScale + type_.scaleInSpeed * kSeconds, type_.scaleMax));

  // A fade-out speed of 0 never fades. Without a delay, a life of 1000 ms starts to fade after 500
  // ms.
  const bool fadesOut = type_.fadeOutSpeed < 0 && particle.age > type_.fadeOutDelay.value_or(type_.lifeTime / 2);
  image.alpha = std::min(image.alpha + (fadesOut ? type_.fadeOutSpeed : type_.fadeInSpeed) * kSeconds, 1.0);

  const bool isLost = type_.killOutsideScreen && image.contentBounds().intersected(stage().screen.visible()).empty();
  // Zero alpha ends a particle only while it fades out, so one that starts invisible can still
  // fade in.
  return particle.age < type_.lifeTime && !(fadesOut && image.alpha <= 0) && !isLost;
}

}  // namespace engine
