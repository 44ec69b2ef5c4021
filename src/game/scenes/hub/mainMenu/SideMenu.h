#pragma once

#include <string>
#include <vector>

#include "game/ui/Controls.h"

namespace game {

class I18n;

struct SideMenuOptions {
  bool isFacebookLogin = false;
  bool hasDailyGacha = false;
  bool isOnSale = false;
  int facebookLoginReward = 0;
};

/// The two columns of buttons at the hub's sides with their badges, and the login button between them.
class SideMenu : public Group {
public:
  SideMenu(engine::Stage& stage, const I18n& i18n, const SideMenuOptions& options);

  Ref<Group> gachaBtn, collectionBtn, iapBtn, treasureBtn;
  Ref<Group> settingsBtn, newsletterBtn, inviteBtn, dailyDiamondBtn;
  Ref<ShinyButton> facebookLoginBtn;

  /// The columns leave the screen to make room for the stages, and come back.
  void slideOut();
  void slideIn();

  void refreshNewsletterCount(std::size_t count) { newsletterCountText_->setText(count > 0 ? "!" : ""); }
  void refreshInviteCount(int count) { inviteCountText_->setText(std::to_string(count)); }
  /// Takes the mark of the free draw off the capsule machine.
  void refreshGachaIcon();
  void setCollectTimeText(std::string text) { collectTimeText_->setText(std::move(text)); }
  void dismissLoginBtn();

private:
  struct Column {
    double oriX;
    double awayX;
    std::vector<Ref<Group>> buttons;
  };

  Group& addMenuButton(Column& column, std::string controlName, const std::string& frame, const char* pressedSuffix);
  void buildLeft(const I18n& i18n, const SideMenuOptions& options);
  void buildRight();
  void buildLoginBtn(const I18n& i18n, const SideMenuOptions& options);

  ImageSheet sheet_;
  Column left_, right_;
  Ref<Group> freeImg_;
  Ref<Text> newsletterCountText_, inviteCountText_, collectTimeText_;
};

}  // namespace game
