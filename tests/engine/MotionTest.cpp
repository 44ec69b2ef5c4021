/*
 * Lets set amounts of time pass over timers, tweens, sprites, particles, bodies, music and the
 * frame pacer, then compares what came of it with figures that follow from the durations. The
 * tests on the Motion fixture put their objects under one root group and move time on with wait,
 * while the Timers, Easing and FramePacer tests drive their class without a stage. Several
 * callbacks cancel, remove or add work as they run, so the order of events within one moment
 * matters as much as the end state.
 */
#include <gmock/gmock.h>

#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/effects/Particles.h"
#include "engine/motion/TimerManager.h"
#include "engine/window/FrameLoop.h"
#include "support/engine/StageRig.h"

namespace engine {
namespace {

using testing::ElementsAre;

// The rig is a base and so is built before the members, which lets root bind to its stage; root
// must stay declared ahead of box, which is made in it.
struct Motion : testing::Test, StageRig {
  Group& root = stage().scenes();
  Rectangle& box = root.add<Rectangle>(Vec2{10, 10});
};

TEST(Timers, CatchUpInTheOrderOfTheirDueTimesWhateverTheStep) {
  // A step of 1000 ms makes a single advance run all 100 ticks and both alarms. The inner alarm
  // must therefore count from the 105 ms at which the outer one was due, not from the end of the
  // step: 10 ticks have passed by 105 ms and 20 by 205 ms.
  for (const Millis step : {Millis(1), Stage::kFrame, Millis(1000)}) {
    Timers timers;
    Scope scope;
    int ticks = 0;
    std::vector<int> ticksAtAlarm;
    timers.every(scope, 10ms, [&] { ++ticks; });
    timers.after(scope, 105ms, [&] {
      ticksAtAlarm.push_back(ticks);
      timers.after(scope, 100ms, [&] { ticksAtAlarm.push_back(ticks); });
    });
    while (timers.now() < 999.9ms) timers.advance(step);
    // The loop stops at 999.9 ms because fractional steps may add up to a hair under 1000, and one
    // step more could bring a further tick.
    EXPECT_EQ(ticks, 100);
    EXPECT_THAT(ticksAtAlarm, ElementsAre(10, 20));
  }
}

TEST(Timers, EndWithTheirRunsTheirHandleOrTheirOwnerEvenFromInside) {
  Timers timers;
  Scope scope;
  auto mortal = std::make_unique<Scope>();
  std::string log;
  timers.every(
      scope, 10ms, [&] { log += 'a'; }, 2);
  // The callback holds own by reference; it is assigned by the time advance runs anything.
  Timer own = timers.every(scope, 10ms, [&] { log += 'b', own.cancel(); });
  timers.every(*mortal, 10ms, [&] { log += 'c', mortal.reset(); });
  timers.after(*mortal, 10ms, [&] { log += 'd'; });
  timers.advance(100ms);
  // At 10 ms a, b and c run in the order they were set; c destroys the owner it shares with d, so
  // d stays out although it is due at the same moment. At 20 ms only a is left, for its second and
  // last run.
  EXPECT_EQ(log, "abca");
}

TEST_F(Motion, AManagedPauseLosesAndGainsNoTime) {
  TimerManager manager(stage().timers);
  int managed = 0, plain = 0;
  manager.every(root, 1000ms, [&] { ++managed; });
  root.every(1000ms, [&] { ++plain; });
  wait(900ms);
  manager.pauseAll();
  manager.after(root, 100ms, [&] { ++managed; });
  wait(5s);
  manager.pauseAll();
  // One resume ends both pauses, so pauses do not nest. The managed clock then stands at 900 ms:
  // 80 ms more bring it to 980, and the last 20 make the repeating timer and the one set during
  // the pause due together. The plain timer has seen 6000 ms.
  manager.resumeAll();
  wait(80ms);
  EXPECT_EQ(managed, 0);
  wait(20ms);
  EXPECT_EQ(managed, 2);
  EXPECT_EQ(plain, 6);
}

/// A group whose parts set out as it is made, before it stands anywhere.
struct Restless : Group {
  explicit Restless(Stage& stage) : Group(stage) {
    add<Rectangle>(Vec2{4, 4}).tweenTo({.x = 100, .time = 1s});
    every(100ms, [this] { ++ticks; });
  }
  int ticks = 0;
};

TEST_F(Motion, AGroupsClockRunsAllBelowItButWhatIsMarkedToRunThroughItsPauses) {
  TimerManager clock(stage().timers);
  Group& day = root.add<Group>();
  day.runOn(clock);
  // The guest's tween and timer start in its constructor, yet they must stop with the clock of the
  // group it joins.
  auto& guest = day.add<Restless>();
  auto& scenery = day.add<Rectangle>(Vec2{4, 4});
  scenery.runThroughPauses();
  scenery.tweenTo({.x = 100, .time = 1s});
  std::vector<Frame> frames(10);
  for (int i = 0; i < 10; ++i) frames[i].name = std::to_string(i);
  auto& face = guest.add<Sprite>(std::vector<Sequence>{{"look", frames, 1s}});
  face.play();
  // The rectangle from the constructor comes first among the children, ahead of the sprite added
  // above.
  const auto& part = *guest.children().front();

  wait(500ms);
  clock.pauseAll();
  const Millis pausedAt = clock.now();
  wait(10s);
  EXPECT_NEAR(part.x, 50, 2);
  EXPECT_EQ(guest.ticks, 5);
  // Ten frames share one second, so each lasts 100 ms: frame 5 shows at 500 ms, and frame 7 after
  // the 250 ms that follow the pause.
  EXPECT_EQ(face.frame().name, "5");
  EXPECT_EQ(clock.now(), pausedAt);
  EXPECT_EQ(scenery.x, 100) << "it went on through the pause";

  clock.resumeAll();
  wait(250ms);
  EXPECT_NEAR(part.x, 75, 2);
  EXPECT_EQ(guest.ticks, 7);
  EXPECT_EQ(face.frame().name, "7");
  EXPECT_NEAR((clock.now() - pausedAt) / 1ms, 250, 1);
}

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
  // The range ends at outBounce, so a curve placed after it in the enum would not be tried.
  for (int curve = 0; curve <= static_cast<int>(Ease::outBounce); ++curve) {
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(ease(Ease(curve), i / 1000.0), ease(Ease(curve), (i + 1) / 1000.0), 0.025) << curve << " at " << i;
    }
  }
  // The back curves overshoot on purpose: a caller must expect values outside zero to one between
  // the ends.
  EXPECT_LT(ease(Ease::inBack, 0.3), 0);
  EXPECT_GT(ease(Ease::outBack, 0.7), 1);
}

TEST_F(Motion, ATweenReadsItsStartAfterItsDelayAndTakesOverFromOlderOnes) {
  int ended = 0;
  box.tweenTo({.x = 1000, .y = 100, .time = 1000ms, .onComplete = [&] { ++ended; }});
  box.tweenTo({.x = 0, .time = 200ms, .delay = 500ms});
  wait(600ms);
  // The second tween reads x when its delay ends, at about 500, and is halfway to 0 after 100 of
  // its 200 ms.
  EXPECT_NEAR(box.x, 250, 10);
  wait(400ms);
  EXPECT_EQ(box.position(), (Vec2{0, 100}));
  // Losing x to the newer tween does not end the older one, which still carries y to 100 and
  // completes once.
  EXPECT_EQ(ended, 1);

  box.tweenFrom({.scale = 3, .width = 50, .time = 100ms, .delay = 100ms});
  // tweenFrom applies its starting values at once, even while its delay still runs.
  EXPECT_EQ(box.yScale, 3);
  wait(200ms);
  EXPECT_EQ(box.contentBounds().size(), (Vec2{10, 10}));
}

TEST_F(Motion, TweensArePausedAndCancelledByTag) {
  box.tweenTo({.x = 100, .time = 1000ms, .tag = "walk", .onComplete = [] { FAIL(); }});
  box.tweenTo({.y = 100, .time = 1000ms});
  wait(200ms);
  stage().tweens.pause("walk");
  wait(500ms);
  stage().tweens.resume("walk");
  wait(100ms);
  stage().tweens.cancel("walk");
  wait(1s);
  // The tagged tween ran for 200 ms before the pause and 100 ms after it, hence 30 of 100.
  // Cancelling leaves x where it is and does not call onComplete.
  EXPECT_NEAR(box.x, 30, 1e-6);
  EXPECT_EQ(box.y, 100);
}

TEST_F(Motion, RemovalEndsEverythingThatASubtreeOwnsEvenFromItsOwnCallback) {
  Ref<Group> group = root.add<Group>();
  Ref<Group> child = group->add<Group>();
  child->tweenTo({.time = 100ms, .onComplete = [&] {
                    group.remove();
                    group->add<Group>().after(1ms, [] { FAIL(); });
                    EXPECT_FALSE(child);
                  }});
  child->after(100ms, [] { FAIL(); });
  wait(200ms);
  // Only the fixture's box is left under root.
  EXPECT_EQ(root.children().size(), 1u);
  EXPECT_THROW(child->toFront(), std::logic_error);
}

TEST_F(Motion, ASpritePlaysItsPassesAndStaysOnTheLastFrame) {
  auto& sprite = root.add<Sprite>(std::vector<Sequence>{{"rest", {{"r"}}}, {"twice", {{"a"}, {"b"}}, 200ms, 2}});
  std::string seen = sprite.frame().name;
  sprite.play("twice");
  wait(50ms);
  // The first 50 ms put each sample in the middle of a 100 ms frame: a, b, a, b over two passes,
  // then b twice more at rest. An unknown name leaves that frame standing.
  for (int i = 0; i < 6; ++i, wait(100ms)) seen += sprite.frame().name;
  sprite.play("unknown");
  EXPECT_EQ(seen + sprite.frame().name, "rababbbb");
}

TEST_F(Motion, AnEmitterEmitsAtItsRateIsRestartedByNameAndRemovesItself) {
  Particles particles(1);
  const ParticleType type{.frames = {{"dot", nullptr, {4, 4}, {0, 0, 4, 4}}}, .lifeTime = 2000ms, .velocityStart = 30};
  const Emission emission{.rate = 5, .direction = 90, .removesItself = true};
  const Ref<Emitter> emitter = particles.start("puff", root, {100, 100}, type, emission);
  wait(950ms);
  ASSERT_EQ(emitter->children().size(), 5u);
  // The first particle leaves at once and covers 0.95 s at 30 a second, which direction 90 turns
  // wholly into x.
  EXPECT_NEAR(emitter->children()[0]->x, 28.5, 1);
  EXPECT_EQ(&particles.start("puff", root, {}, type, emission), emitter.get());
  wait(2500ms);
  // By now 3450 ms have passed since the first start. A run is over within 3000 ms, as the check
  // below shows, so the second start must have begun it anew.
  EXPECT_TRUE(emitter);
  wait(500ms);
  EXPECT_FALSE(emitter);
}

TEST_F(Motion, BodiesFallRestOnEachOtherAndGoWithTheirObjects) {
  Physics physics(stage());
  auto& floor = root.add<Rectangle>(Vec2{200, 10}).at(0, 100);
  auto& ball = root.add<Circle>(10);
  physics.addBody(floor, {.type = BodyType::fixed});
  physics.addBody(ball, {.radius = 10});
  wait(1s);
  EXPECT_EQ(ball.y, 0);
  physics.start();
  wait(3s);
  // The floor's top edge is at 100 - 5 = 95, and the ball's centre rests its radius of 10 above
  // that.
  EXPECT_NEAR(ball.y, 85, 1);
  floor.remove();
  wait(1s);
  EXPECT_GT(ball.y, 150);
}

TEST_F(Motion, MusicFadesOutAndANewPieceOutlivesTheOldOnesStop) {
  failsOnMissingAssets = false;
  Audio audio(stage(), speaker);
  audio.setMaxVolume(1, 0.5);
  audio.playMusic(1, "assets/a.mp3");
  audio.fadeOut(1, 500ms);
  wait(250ms);
  // Half of the fade has passed, so half of the maximum of 0.5 is left.
  EXPECT_NEAR(speaker.streams[1].volume, 0.25, 0.02);
  wait(300ms);
  EXPECT_EQ(speaker.streams[1].name, "");
  EXPECT_EQ(audio.getVolume(1), 0);

  // This stop is still pending when the next piece starts on the same channel, and must not end
  // it.
  audio.stop(1, 500ms);
  audio.playMusic(1, "assets/b.mp3");
  wait(1s);
  EXPECT_EQ(speaker.streams[1].name, "b.mp3");
}

TEST(FramePacer, TakesSixtyStepsASecondOnAnyDisplayAndSkipsASleep) {
  for (const int hertz : {24, 60, 75, 144}) {
    FramePacer pacer;
    int steps = 0;
    for (int frame = 0; frame < 10 * hertz; ++frame) {
      // The jitter of 1 ms alternates in sign and cancels out over the even number of frames, so
      // ten seconds give 600 steps. At 60 hertz it must not even turn one step into none or two.
      const int due = pacer.advance(Millis(1000.0 / hertz) + (frame % 2 ? -1ms : 1ms)).steps;
      ASSERT_TRUE(hertz != 60 || due == 1);
      steps += due;
    }
    EXPECT_EQ(steps, 600) << hertz;
    const auto afterSleep = pacer.advance(1h);
    EXPECT_EQ(afterSleep.steps, 1);
    EXPECT_GT(afterSleep.skipped, 59min);
  }
}

}  // namespace
}  // namespace engine
