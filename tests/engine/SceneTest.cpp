/*
 * Walks screens and dialogs through their life and compares the order of their events, which each
 * Talker writes into one shared log as its name, a dot and the event. The fixture defines four
 * such scenes, enters the first, and hands out the log through events, which lets time pass and
 * then empties it, so each expectation covers only what came since the last. Taps and back keys go
 * into the same log, which shows who received them and when nobody did.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Shapes.h"
#include "engine/scene/SceneManager.h"
#include "support/engine/StageRig.h"

namespace engine {
namespace {

/// Writes each of its events into a log.
class Talker : public Scene {
public:
  Talker(Stage& stage, std::string& log) : Scene(stage), log_(log) { backKeyDelay = 50ms; }

  void createScene() override {
    say(params<int>() ? "create" + std::to_string(*params<int>()) : "create");
    // Screen a has its button at x 100 and the others at 300, so the place of a tap tells which
    // screen answers it.
    add<Rectangle>(Vec2{50, 50}).at(name == "a" ? 100 : 300, 100).onTap([this] { say("tap"); });
  }
  void willEnterScene() override { say("will"); }
  void enterScene() override { say("enter"); }
  void exitScene() override { say("exit"); }
  void didExitScene() override { say("did"); }
  void destroyScene() override { say("destroy"); }
  void overlayBegan(const std::string& dialog) override { say("began:" + dialog); }
  void overlayEnded(const std::string& dialog) override { say("ended:" + dialog); }
  void onBackKey() override { say("back"); }

private:
  void say(const std::string& event) { log_ += name + "." + event + " "; }

  std::string& log_;
};

struct Scenes : testing::Test, StageRig {
  std::string log;
  SceneManager scenes{stage()};

  Scenes() {
    for (const char* name : {"a", "b", "x", "y"}) {
      scenes.define(name, [this](Group& layer) -> Scene& { return layer.add<Talker>(log); });
    }
    scenes.gotoScene("a");
    // Throws away what entering the first screen logged.
    events();
  }

  std::string events(Millis time = 100ms) {
    wait(time);
    return std::exchange(log, {});
  }
};

TEST_F(Scenes, AScreenIsKeptUntilItIsPurged) {
  for (const Effect effect : {Effect::fade, Effect::crossFade, Effect::zoomOutIn}) {
    scenes.gotoScene("b", {.effect = effect, .time = 200ms, .params = 7});
    EXPECT_EQ(events(), "a.exit b.create7 b.will ");
    tap({100, 100});
    tap({300, 100});
    pressBackKey();
    // The two taps and the back key came 100 ms into a change of 200 ms, and none of them is
    // logged: neither screen takes input while it lasts.
    EXPECT_EQ(events(400ms), "a.did b.enter ");
    EXPECT_EQ(scenes.previousName(), "a");

    scenes.gotoScene("a");
    scenes.purgeScene("b");
    scenes.purgeScene("a");
    // Screen b is still leaving when it is purged, so its destruction waits until a has entered.
    // The purge of a, which is coming in, has no effect, and a is not created again since it was
    // kept. As b is gone, the next round must log create7 afresh.
    EXPECT_EQ(events(), "b.exit a.will b.did a.enter b.destroy ");
    tap({100, 100});
    EXPECT_EQ(events(), "a.tap ");
  }
}

TEST_F(Scenes, ADialogReplacesADialogAndIsBuiltAnewEachTime) {
  scenes.showOverlay("x");
  EXPECT_EQ(events(), "x.create x.will a.began:x x.enter ");
  scenes.showOverlay("y", {.params = 1});
  EXPECT_EQ(events(), "x.exit x.did x.destroy a.ended:x y.create1 y.will a.began:y y.enter ");
  scenes.hideOverlay(Effect::crossFade, 200ms);
  scenes.hideOverlay();
  scenes.showOverlay("x");
  // The second hide adds nothing, and the new dialog waits until the first has faded out.
  EXPECT_EQ(events(), "y.exit ");
  EXPECT_EQ(events(200ms), "y.did y.destroy a.ended:y x.create x.will a.began:x x.enter ");
  scenes.gotoScene("b");
  EXPECT_THAT(events(), testing::StartsWith("x.exit x.did x.destroy a.ended:x a.exit b.create"));
}

TEST_F(Scenes, TheSceneInFrontGetsTheBackKeyAndAModalDialogAllTouches) {
  scenes.showOverlay("x", {.isModal = true});
  step();
  log.clear();
  // The dialog has only just entered, so this key falls within its backKeyDelay of 50 ms and is
  // dropped. The one pressed further down comes later and reaches it.
  pressBackKey();
  tap({100, 100});
  EXPECT_EQ(events(), "");
  // The top layer lies above the modal dialog, so its touches still get through.
  stage().top().add<Rectangle>(Vec2{50, 50}).at(100, 100).onTap([this] { log += "top "; });
  tap({100, 100});
  pressBackKey();
  EXPECT_EQ(events(), "top x.back ");
  EXPECT_FALSE(scenes.current()->isInFront());
}

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
/// The process's memory in megabytes, resident or swapped out: a busy machine may swap some of it out at any moment,
/// and only what is handed back leaves both.
double keptMb() {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:") || line.starts_with("VmSwap:"))
      kilobytes += std::stod(line.substr(line.find(':') + 1));
  }
  return kilobytes / 1024;
}

TEST_F(Scenes, AScreenAtRestHandsTheHeapsHolesBack) {
  // Small blocks, of which one in 64 stays: the heap cannot shrink, and what lies between stays resident.
  std::vector<std::unique_ptr<char[]>> blocks(48 * 1024);
  for (auto& block : blocks) {
    block = std::make_unique<char[]>(1000);
    std::fill_n(block.get(), 1000, 'x');
  }
  // The blocks hold about 47 MB, of which 768 small pieces remain, spread over the whole range.
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (i % 64 != 0) blocks[i].reset();
  }
  const double holding = keptMb();

  scenes.gotoScene("b");
  step();
  EXPECT_GT(keptMb(), holding - 8) << "not in the frame that builds the screen";
  events();
  // Around half of the freed memory must have gone back by now, a margin for pages that a
  // remaining block pins and for what the new screen takes.
  EXPECT_LT(keptMb(), holding - 24);
}
#endif

}  // namespace
}  // namespace engine
