#pragma once

#include "engine/effects/Physics.h"
#include "game/ui/Display.h"

namespace engine {
class Random;
}

namespace game {

inline constexpr char kGachaMachineSheet[] = "gacha/gacha_machine";
inline constexpr char kGachaBallSheet[] = "gacha/gacha_ball";

/// The capsule machine: a dome of loose balls over a knob and an outlet.
class GachaMachine : public engine::Fluent<GachaMachine, Group> {
public:
  GachaMachine(engine::Stage& stage, engine::Random& random);

  /// The balls move only while it runs.
  engine::Physics physics;

  /// Turns the knob twice, tossing the balls each time.
  void twistGachaAnimation(std::function<void()> onComplete);

  /// A closed capsule falls out of the outlet and off the screen.
  void dropCapsule(std::function<void()> onComplete);

private:
  void renderCapsuleInGacha(engine::Random& random);
  void turn(int turnsLeft, std::function<void()> onComplete);

  Ref<Group> exitGroup_;
  Ref<Image> gachaTwist_;
  Ref<DisplayObject> vibrateLayer_;
};

}  // namespace game
