#include <gtest/gtest.h>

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

}  // namespace
}  // namespace screens
