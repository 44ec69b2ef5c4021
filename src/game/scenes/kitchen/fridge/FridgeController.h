#pragma once

#include "game/scenes/kitchen/VisitedScreen.h"

namespace game {

class FridgeView;
class IngredientCard;

struct FridgeParams {
  bool isSellMode = false;
};

/// The fridge's screen, on which ingredients are put in and out of use, sold and refilled.
class FridgeController : public VisitedScreen {
public:
  using VisitedScreen::VisitedScreen;

  void createScene() override;
  void enterScene() override;
  void exitScene() override;
  void didExitScene() override;
  void overlayEnded(const std::string& overlay) override;
  void onBackKey() override { goBack(engine::Effect::crossFade, 300ms); }

private:
  bool offersRefill() const;
  void wire(IngredientCard& card);
  void toggleInUse(IngredientCard& card);
  void sell(const ItemRecord& ingredient, engine::Vec2 buttonPlace);
  void showStock();

  engine::Ref<FridgeView> view_;
};

}  // namespace game
