#pragma once

#include "game/db/BackendRecords.h"
#include "game/scenes/social/SocialControls.h"

namespace game {

/// A shelf on which the results of a stage stand side by side in the order given, and scroll.
class LeaderboardStrip : public engine::Fluent<LeaderboardStrip, Group> {
public:
  static constexpr double kHeight = 84;

  /// Without a login the rows are only a faint sample, under two lines on what a login brings.
  LeaderboardStrip(engine::Stage& stage, const I18n& i18n, const std::vector<HighScore>& rows, bool isFacebookLogin,
                   const ProfilePictures& pictures);
};

}  // namespace game
