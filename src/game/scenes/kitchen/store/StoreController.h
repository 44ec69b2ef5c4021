#pragma once

#include "game/datatables/Rows.h"
#include "game/scenes/GameScene.h"

namespace game {

class LearnCard;
class StoreCard;
class StoreView;

/// The store, where recipes are hurried and levelled up, and decorations and mascots are bought.
class StoreController : public GameScene {
public:
  using GameScene::GameScene;

  void createScene() override;
  void willEnterScene() override;
  void enterScene() override;
  void exitScene() override;
  void overlayEnded(const std::string& dialog) override;
  void onBackKey() override;

private:
  enum class Tab { Scroll, Deco };

  void showTab(Tab tab);
  void openFridge();
  void openDiamondShop();

  void listRecipes(bool learned);
  void speedUp(LearnCard& card);
  void offerLevelUp(LearnCard& card);
  void levelUp(LearnCard& card);

  void listDecorations(DecoType kind);
  void offerDecoration(StoreCard& card);
  void showPurchase();
  void refreshAllMascotCard();

  void startTutorial();
  void pointAtBackBtn();
  void endTutorial();

  engine::Ref<StoreView> view_;
  std::optional<Tab> currentTab_;

  /// The cards that the level-up dialog and the buy dialog were last opened for.
  engine::Ref<LearnCard> recipeCard_;
  engine::Ref<StoreCard> decorationCard_;
  std::vector<engine::Ref<StoreCard>> allMascotCard_;
  engine::Timer tutorialTimer_;
};

}  // namespace game
