#pragma once

#include "game/db/Records.h"
#include "game/ui/Display.h"

namespace game {

class I18n;

inline constexpr char kFridgeUiSheet[] = "fridge/fridge_ui";

/// "25 pcs".
std::string formatPieces(int quantity);

/// One ingredient of the fridge: its picture, name, price and stock, and a tick while it is in use. It decides nothing.
class IngredientCard : public engine::Fluent<IngredientCard, Group> {
public:
  static constexpr Vec2 kSize{144, 69};

  IngredientCard(engine::Stage& stage, const I18n& i18n, ItemRecord ingredient);

  /// A tap anywhere but in the switch's corner, and a finger that has rested on the card for a second.
  engine::Signal<> tapped, held;
  engine::Signal<> useBtnTapped;

  /// The delete button sells once. It passes its place on the screen.
  engine::Signal<Vec2> sellBtnTapped;

  const ItemRecord& ingredient() const { return ingredient_; }
  void setInUse(bool inUse);
  void setQuantity(int quantity);

  /// Sell mode: the card wobbles and shows its delete button.
  void vibrate();
  void stopVibrate();

private:
  bool track(const engine::Touch& touch);
  void swingTo(double angle);

  ImageSheet sheet_;
  ItemRecord ingredient_;
  Ref<Text> quantityText_;
  Ref<Image> inUseTick_, darkBg_;
  Ref<Button> closeBtn_;
  engine::Timer holdTimer_, vibrateTrans_;
};

}  // namespace game
