#pragma once

#include "game/db/BackendRecords.h"
#include "game/scenes/social/selectHelper/HelperCard.h"
#include "game/ui/Carousel.h"

namespace game {

/// A bar with the helpers' cards, over the stage's leaderboard. Without helpers the bar holds a button that leads to
/// friends, and a play button comes in.
class SelectHelperView : public engine::Fluent<SelectHelperView, Group> {
public:
  struct Content {
    const std::vector<HelperRecord>& helpers;
    const std::vector<HighScore>& leaderboardData;
    bool isFacebookLogin;
  };

  SelectHelperView(engine::Stage& stage, const I18n& i18n, const LevelDesign& levelDesign, const Content& content,
                   const ProfilePictures& pictures);

  void slideOut(std::function<void()> onDone);

  /// In the order of the helpers.
  std::vector<Ref<HelperCard>> cards;
  Ref<Carousel> scrollView;

  /// Only without helpers: the play button, and one of the other two.
  Ref<Button> playBtn, loginFacebookBtn, inviteBtn;

private:
  void renderHelper(const I18n& i18n);
  void renderCards(const std::vector<HelperRecord>& helpers, const LevelDesign& levelDesign,
                   const ProfilePictures& pictures);
  void focusCard(int index);
  void renderFriendsBtn(const I18n& i18n, bool isFacebookLogin, int facebookLoginReward);
  void renderPlayBtn(const I18n& i18n);

  ImageSheet sheet_;
  Ref<Group> helperGroup_;
};

}  // namespace game
