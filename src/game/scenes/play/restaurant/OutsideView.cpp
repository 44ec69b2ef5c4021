/*
 * Builds the scenery for one theme and then keeps it moving without a per-frame update. Bird,
 * clouds and spotlight each run on a tween whose completion callback starts the next one, so a
 * motion goes on until its tween is cancelled. Every theme adds its backdrop first, and what moves
 * in front of it after that.
 */
#include "game/scenes/play/restaurant/OutsideView.h"

#include "engine/effects/Particles.h"

namespace game {

OutsideView::OutsideView(engine::Stage& stage, const DecoMapper& mapper, engine::Particles& particles,
                         std::uint64_t seed)
    : Fluent(stage), random_(seed) {
  // No window is larger, and the wall would only be drawn over the rest.
  clip = Box{-100, -170, 100, 0};
  switch (mapper.theme) {
    case Theme::China:
      addSky(200);
      add<Image>(mapper["mountain"]).at(0, -50);
      addBird(mapper);
      addClouds(mapper);
      break;
    case Theme::Japan:
      addSky(250);
      add<Image>(mapper["fuji"]).at(0, -20);
      addClouds(mapper);
      addTree(mapper["sakura"], mapper["leaf"], 5, particles);
      break;
    case Theme::Korea:
      add<Image>(mapper["kr_back"]).at(0, -40);
      addTree(mapper["tree"], mapper["leaf"], 10, particles);
      break;
    case Theme::Taiwan:
      add<Image>(mapper["tw_back"]).at(0, -60);
      swing(add<Image>(mapper["spotlight"])
                .anchored(anchor::bottom)
                .at(0, 20)
                .rotated(20)
                .blended(engine::Blend::screen));
      break;
  }
}

void OutsideView::addSky(double width) {
  add<Rectangle>(Vec2{width, 200}, engine::Gradient{{0.4f, 0.698f, 1}, kWhite}).at(0, -50);
}

void OutsideView::addClouds(const DecoMapper& mapper) {
  drift(add<Image>(mapper["cloud"]));
  drift(add<Image>(mapper["cloud"]));
}

void OutsideView::addBird(const DecoMapper& mapper) {
  auto& bird = add<Sprite>(std::vector<engine::Sequence>{{"fly", mapper.series("bird", 4), 600ms}});
  bird.play();
  fly(bird);
}

void OutsideView::addTree(const Frame& tree, const Frame& leaf, double leavesPerSecond, engine::Particles& particles) {
  // Leaves live for seven seconds, so at Japan's rate of 5 about 35 are in the air at once, and at
  // Korea's 10 about 70.
  particles.start(
      "leavesEmitter", *this, {-80, -120},
      {.frames = {leaf}, .lifeTime = 7000ms, .velocityStart = 30, .directionVariation = 50, .autoOrientation = true},
      {.rate = leavesPerSecond, .duration = 3000ms, .direction = 130, .loops = true});
  add<Image>(tree).at(-60, -100);
}

void OutsideView::fly(DisplayObject& bird) {
  bird.y = random_.between(-100, -50);
  // The callback holds the view and the bird by reference, so the tween must not outlive either.
  cross(bird, Millis(random_.between(6000, 10000)), [this, &bird] { fly(bird); });
}

void OutsideView::drift(DisplayObject& cloud) {
  cloud.y = random_.between(-150, -50);
  cloud.xScale = cloud.yScale = random_.between(70, 100) / 100.0;
  // A smaller cloud gets less time for the same way: a draw of 20000 at scale 0.7 gives 14000 ms.
  cross(cloud, Millis(random_.between(20000, 30000) * cloud.xScale), [this, &cloud] { drift(cloud); });
}

void OutsideView::cross(DisplayObject& mover, Millis time, std::function<void()> again) {
  // Both ends lie outside the clip's -100 to 100, so the jump back to the start happens beyond the
  // window.
  mover.x = -200;
  mover.tweenTo({.x = 300,
                 .time = time,
                 .delay = Millis(random_.between(0, 5000)),
                 .tag = kWindowTweenTag,
                 .onComplete = std::move(again)});
}

void OutsideView::swing(DisplayObject& spotlight) {
  // The goal is the current angle with its sign turned, so the light goes from 20 to -20 and back.
  // An angle of 0 would never move.
  spotlight.tweenTo({.rotation = -spotlight.rotation,
                     .time = 2000ms,
                     .delay = 800ms,
                     .ease = Ease::inOutQuad,
                     .tag = kWindowTweenTag,
                     .onComplete = [this, &spotlight] { swing(spotlight); }});
}

}  // namespace game
