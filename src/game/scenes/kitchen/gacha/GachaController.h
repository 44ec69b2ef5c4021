#pragma once

#include "game/rules/Gacha.h"
#include "game/scenes/kitchen/VisitedScreen.h"

namespace game {

class GachaView;

/// The capsule machine's screen. A tap on a bag runs one draw, during which the player stays here.
class GachaController : public VisitedScreen {
public:
  using VisitedScreen::VisitedScreen;

  void createScene() override;
  void willEnterScene() override;
  void enterScene() override;
  void exitScene() override;
  void onBackKey() override;

private:
  void onBagTap(const engine::DisplayObject& bag, Draw draw);
  void startDraw(Draw draw);
  void finishDraw(Draw draw);
  void giveUpDraw(Draw draw);
  void report(Draw draw, const GachaResult& result);
  void showReward(const GachaResult& result);
  void showControls();
  std::string displayNameOf(const GachaResult& result) const;

  void teachDrawing();
  void teachPalPoints();
  void dropTutorial();

  engine::Ref<GachaView> view_;
  bool isBusy_ = false;

  /// What a free draw that yields nothing puts back.
  std::optional<GameTime> formerFreeDraw_;
};

}  // namespace game
