#pragma once

#include "game/scenes/SceneParams.h"

namespace game {

/// The helpers to make cards for: at most `helperWindow`, friends before built-in ones, each with the dearest dishes
/// first. The first helper who is still resting joins `dropped`, whose members are offered no more.
std::vector<HelperRecord> prepareHelpers(const SelectHelperParams& params, std::vector<std::string>& dropped,
                                         int helperWindow);

/// The stage's results, the best first. For a player without friends to compare with, placeholders follow.
std::vector<HighScore> prepareLeaderboard(const SelectHelperParams& params, bool isFacebookLogin);

}  // namespace game
