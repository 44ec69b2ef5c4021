#pragma once

#include "game/scenes/kitchen/fridge/IngredientCard.h"
#include "game/ui/Slider.h"

namespace game {

/// The inside of the fridge: pages of ingredient cards under the count of its slots.
class FridgeView : public engine::Fluent<FridgeView, Group> {
public:
  /// `wireCard` is given each card as its page is built.
  FridgeView(engine::Stage& stage, const I18n& i18n, bool offersRefill, std::function<void(IngredientCard&)> wireCard);

  Ref<Button> backBtn, expandBtn, stopVibrateBtn;

  /// Stays on the page shown, or the last that is left.
  void showIngredients(std::vector<ItemRecord> ingredients);
  void refreshFridgeRatio(int totalFridgeSlot);

  bool isSellMode() const { return isSellMode_; }
  void setSellMode(bool isOn);

private:
  void renderHint(bool offersRefill);
  void renderPage(Group& page, int first, int count);

  const I18n& i18n_;
  std::function<void(IngredientCard&)> wireCard_;
  std::vector<ItemRecord> allIngredients_;
  std::vector<Ref<IngredientCard>> cards_;
  Ref<Slider> fridgeSlider_;
  Ref<Text> quantitySlotText_;
  bool isSellMode_ = false;
};

}  // namespace game
