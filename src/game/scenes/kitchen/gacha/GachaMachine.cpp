/*
 * Draws the machine in layers from back to front, with the balls between the two panes of glass,
 * and runs its animations. The balls and the plank beneath them are physics bodies in a closed
 * box; each turn of the knob pushes the plank up, and the plank tosses the heap. The falling
 * capsule is a separate picture in a group behind the machine's front, and takes no part in the
 * physics.
 */
#include "game/scenes/kitchen/gacha/GachaMachine.h"

#include "engine/base/Random.h"

namespace game {
namespace {

constexpr int kBallCount = 13;
constexpr std::string_view kBallColours[] = {"blue", "green", "orange", "red"};
constexpr int kBallPatterns = 8;

/// The room that the balls have. Its walls are thick so that no toss can push one through.
constexpr Vec2 kRoom{160, 95};
constexpr double kWall = 40;

/// The weights are chosen so that one push throws the heap a good ball's height. The plank outweighs the balls, which
/// keeps it level.
constexpr Vec2 kShakeForce{0, -3};
constexpr double kBallDensity = 0.0003;
constexpr double kPlankDensity = 0.012;

constexpr int kTurns = 2;
constexpr double kTurnAngle = 120;

}  // namespace

GachaMachine::GachaMachine(engine::Stage& stage, engine::Random& random) : Fluent(stage), physics(stage) {
  const ImageSheet sheet = stage.assets.sheet(kGachaMachineSheet);
  add<Image>(sheet["exit"]).at(0, 84);
  exitGroup_ = add<Group>().at(0, 84);
  add<Image>(sheet["gacha_glass_behind"]).at(0, -50);
  renderCapsuleInGacha(random);
  add<Image>(sheet["gacha_main"]).at(0, 50);
  add<Image>(sheet["glass"]).at(0, -50);
  add<Image>(sheet["insert_coin"]).at(0, 32);
  gachaTwist_ = add<Image>(sheet["button"]).at(0, 32).named("gachaTwist");
}

void GachaMachine::renderCapsuleInGacha(engine::Random& random) {
  auto& box = add<Group>().at(0, -40).named("gachaBox");
  const auto addBoard = [&box](Vec2 size, Vec2 centre) -> auto& {
    return box.add<Rectangle>(size).at(centre).hidden();
  };
  // The inner faces lie on the room's edge: the floor is centred at (95 + 40) / 2 = 67.5 and is 40
  // thick, so it begins at 47.5, half the room's height.
  for (const int side : {-1, 1}) {
    const engine::BodyOptions wall{.type = engine::BodyType::fixed};
    physics.addBody(addBoard({kRoom.x + 2 * kWall, kWall}, {0, side * (kRoom.y + kWall) / 2}), wall);
    physics.addBody(addBoard({kWall, kRoom.y}, {side * (kRoom.x + kWall) / 2, 0}), wall);
  }
  vibrateLayer_ = addBoard({150, 5}, {0, kRoom.y / 2 - 2.5});
  physics.addBody(*vibrateLayer_, {.density = kPlankDensity});

  const ImageSheet sheet = stage().assets.sheet(kGachaBallSheet);
  for (int count = 0; count < kBallCount; ++count) {
    std::string frame(random.pick(kBallColours));
    frame += std::to_string(random.between(1, kBallPatterns));
    auto& ball = box.add<Image>(sheet[frame]).named("ball");
    // The starting places lie within a square of 9 by 9, far less than a ball's diameter of 26, so
    // the balls overlap until the physics pushes them apart.
    ball.x = random.uniform(51, 60);
    ball.y = random.uniform(-1.5, 7.5);
    physics.addBody(ball, {.radius = 13, .density = kBallDensity, .friction = 1});
  }
}

void GachaMachine::twistGachaAnimation(std::function<void()> onComplete) {
  turn(kTurns, std::move(onComplete));
}

void GachaMachine::turn(int turnsLeft, std::function<void()> onComplete) {
  if (turnsLeft == 0) return onComplete();
  after(500ms, [this] { physics.applyForce(*vibrateLayer_, kShakeForce); });
  // The end angle is worked out when a turn starts, after the one before has finished, so two
  // turns add up to 240 degrees. The delay matches the timer above, which makes knob and toss
  // start together.
  gachaTwist_->tweenTo({.rotation = gachaTwist_->rotation + kTurnAngle, .delay = 500ms, .onComplete = [=, this] {
                          turn(turnsLeft - 1, onComplete);
                        }});
}

void GachaMachine::dropCapsule(std::function<void()> onComplete) {
  const ImageSheet sheet = stage().assets.sheet(kGachaBallSheet);
  auto& capsule = exitGroup_->add<Group>().scaled(0.1);
  capsule.add<Image>(sheet["capsule_btm"]);
  capsule.add<Image>(sheet["capsule_top"]);
  capsule.tweenTo({.y = 160, .scale = 0.4, .onComplete = [&capsule, onComplete = std::move(onComplete)] {
                     onComplete();
                     capsule.remove();
                   }});
}

}  // namespace game
