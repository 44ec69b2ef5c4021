#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/Random.h"
#include "game/scenes/play/restaurant/DecoMapper.h"

namespace engine {
class Particles;
}

namespace game {

/// The tag of the endless tweens behind the window.
inline constexpr std::string_view kWindowTweenTag = "windowtrans";

/// What is seen through the restaurant's window: a landmark, and a little life around it.
class OutsideView : public engine::Fluent<OutsideView, Group> {
public:
  /// The weather has a generator of its own, so that it never changes the course of a day.
  OutsideView(engine::Stage& stage, const DecoMapper& mapper, engine::Particles& particles, std::uint64_t seed);

private:
  void addSky(double width);
  void addClouds(const DecoMapper& mapper);
  void addBird(const DecoMapper& mapper);
  void addTree(const Frame& tree, const Frame& leaf, double leavesPerSecond, engine::Particles& particles);
  void fly(DisplayObject& bird);
  void drift(DisplayObject& cloud);
  void cross(DisplayObject& mover, Millis time, std::function<void()> again);
  void swing(DisplayObject& spotlight);

  engine::Random random_;
};

}  // namespace game
