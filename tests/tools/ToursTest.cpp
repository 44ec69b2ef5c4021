#include <gtest/gtest.h>

#include "engine/display/Shapes.h"
#include "screens/Tours.h"

namespace screens {
namespace {

using EveryScreen = testing::TestWithParam<Tour>;

// The rig throws for any frame, picture, sound or text that is asked for and missing.
TEST_P(EveryScreen, HasItsPicturesAndTextsInEveryLanguageAndSize) {
  for (const auto& view : viewsOf(GetParam())) {
    SCOPED_TRACE(view.device + " " + view.language);
    game::GameRig rig(view);
    GetParam().walk(rig);
  }
}

INSTANTIATE_TEST_SUITE_P(Tours, EveryScreen, testing::ValuesIn(allTours().begin(), allTours().end()),
                         [](const auto& test) { return std::string(test.param.name); });

// What a screen asks for while it is played, here at a tap, stops the walk as loudly as what it asks for at once.
TEST(AWalk, StopsAtAFramePictureOrTextThatIsMissing) {
  game::GameRig rig;
  rig.launchToHub();
  engine::Assets& assets = rig.stage().assets;
  const std::pair<const char*, std::function<void()>> lookups[] = {
      {"a frame", [&] { assets.sheet("game/game_ui")["no_such_frame"]; }},
      {"an atlas", [&] { assets.sheet("game/no_such_atlas"); }},
      {"a picture", [&] { assets.image("assets/images/no_such_picture.png"); }},
      {"a text", [&] { rig.text("nosuchtextkey"); }},
  };
  for (const auto& [what, lookup] : lookups) {
    SCOPED_TRACE(what);
    auto& button = rig.stage().root().add<engine::Rectangle>(engine::Vec2{40, 40}).at(20, 300);
    button.onTap(lookup);
    EXPECT_THROW(rig.tap(button), std::runtime_error);
    button.remove();
  }
}

}  // namespace
}  // namespace screens
