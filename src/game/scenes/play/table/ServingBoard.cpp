/*
 * Draws the board, opens and closes its mat and animates the roll of the one dish on it. A dish
 * begins with startDish and then gains parts through replaceSushiImage on the closed board or
 * insertSushiIngredient on the open mat. The roll is a chain of tweens: when the mat is up, one
 * callback swaps the parts for the finished picture and another sends the mat back. Apart from
 * throwSushiOnGeta, the methods that work on a dish expect one to be there.
 */
#include "game/scenes/play/table/ServingBoard.h"

#include <utility>

#include "game/ui/Controls.h"

namespace game {
namespace {

constexpr char kMatMask[] = "assets/images/game/mask/mask_mat.png";
constexpr double kMatLength = 85;
constexpr double kMatMaskY = -94;
constexpr Millis kRollTime = 200ms;

/// Where a dish's origin rests, so that its picture lies on the board's leaf.
constexpr Vec2 kDishPlace{0, 10};

Frame tableFrame(engine::Stage& stage, std::string_view name) {
  return stage.assets.sheet(kTableItemSheet)[name];
}

std::vector<engine::Sequence> matSequences(engine::Stage& stage) {
  const Frame one = tableFrame(stage, "mat_roll1"), two = tableFrame(stage, "mat_roll2"),
              three = tableFrame(stage, "mat_roll3");
  return {{"rollDown", {one, two, three, one, two, three}, 500ms, 1},
          {"rollUp", {three, two, one, three, two, one}, 500ms, 1}};
}

}  // namespace

// Members are initialised in the order the header declares them: mat_ needs its group, and
// matRestY_ reads the y that scrollMat was just given. Reordering the fields would break both.
ServingBoard::ServingBoard(engine::Stage& stage, double size)
    : Fluent(stage),
      geta(add<Image>(tableFrame(stage, "geta")).scaled(size).named("geta")),
      scrollMat(add<Sprite>(matSequences(stage)).scaled(size).at(0, 55 * size).named("scrollMat")),
      scrollMatGroup_(add<Group>().scaled(size).at(0, kMatLength * size).masked(kMatMask)),
      mat_(scrollMatGroup_.add<Image>(tableFrame(stage, "mat_spread")).hidden()),
      matRestY_(scrollMat.y) {
  scrollMatGroup_.maskY = kMatMaskY;
}

void ServingBoard::animateOpenMat() {
  isMatOpen_ = true;
  scrollMat.play("rollUp");
  mat_.isVisible = true;
  // Stops a closing that is still under way, whose end would hide the mat again.
  mat_.cancelTweens();
  mat_.tweenTo({.y = -kMatLength, .xScale = 1});
}

void ServingBoard::animateCloseMat() {
  isMatOpen_ = false;
  scrollMat.play("rollDown");
  mat_.cancelTweens();
  // The mat is hidden only once it has slid away, and then goes back to 0, where the next opening
  // starts. Its xScale stays at 1.2 until that opening narrows it to 1.
  mat_.tweenTo({.y = kMatLength, .xScale = 1.2, .onComplete = [this] { mat_.hidden().at(0, 0); }});
}

SushiOnGeta& ServingBoard::startDish() {
  // The mask is chosen once, from the mat's state at this moment, so the mat should not open or
  // close under a dish.
  sushiOnGeta_ = add<SushiOnGeta>().at(kDishPlace).masked(isMatOpen_ ? kMatMask : "");
  return *sushiOnGeta_;
}

void ServingBoard::replaceSushiImage() {
  // The picture is looked up by the dish's name, so the new name has to be set before this call.
  sushiOnGeta_->removeChildren();
  addDishPicture(*sushiOnGeta_, sushiOnGeta_->name).at(0, -20);
}

void ServingBoard::insertSushiIngredient(std::string_view part, double rotation) {
  sushiOnGeta_->add<Image>(filletPicturePath(part)).at(0, -5).scaled(0.9).rotated(rotation);
}

void ServingBoard::animateRollUp() {
  // The flag is set before the tweens start, so a second call during the roll does nothing. A dish
  // whose name has no finished picture yet is left as it is.
  if (sushiOnGeta_->isReady || !stage().assets.imageExists(dishPicturePath(sushiOnGeta_->name))) return;
  sushiOnGeta_->isReady = true;
  scrollMat.play("rollUp");
  scrollMat.toFront();
  sushiOnGeta_->tweenTo({.maskY = -100, .time = kRollTime, .onComplete = [this] { renderHosomaki(); }});
  scrollMatGroup_.tweenTo({.maskY = -180, .time = kRollTime});
  // At size 1 the mat goes from 55 up to -49.5 and then back to 55.
  scrollMat.tweenTo({.y = -0.9 * matRestY_, .time = kRollTime, .onComplete = [this] { animateRollDown(); }});
}

void ServingBoard::renderHosomaki() {
  SushiOnGeta& dish = *sushiOnGeta_;
  dish.removeChildren();
  addDishPicture(dish, dish.name).at(0, -10);
  const auto uncover = [&dish] {
    dish.setMask("");
    dish.toFront();
  };
  dish.tweenTo({.maskY = 0, .time = kRollTime, .onComplete = uncover});
}

void ServingBoard::animateRollDown() {
  scrollMat.play("rollDown");
  scrollMatGroup_.tweenTo({.maskY = kMatMaskY, .time = kRollTime});
  scrollMat.tweenTo({.y = matRestY_, .time = kRollTime});
}

void ServingBoard::returnDish() {
  sushiOnGeta_->at(kDishPlace).tweenTo({.scale = 1, .time = 50ms});
}

void ServingBoard::throwSushiOnGeta(Vec2 goal) {
  // The board gives up its dish first, so a new one can be started while this one flies. The
  // callback keeps its own handle to remove the right dish.
  const Ref<SushiOnGeta> dish = std::exchange(sushiOnGeta_, {});
  if (!dish) return;
  // Its listeners and its roll belong to a dish on the board.
  dish->reset();
  const Vec2 end = contentToLocal(goal);
  dish->tweenTo({.x = end.x, .y = end.y, .scale = 0.4, .time = 200ms, .onComplete = [dish] { dish.remove(); }});
}

}  // namespace game
