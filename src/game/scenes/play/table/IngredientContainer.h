#pragma once

#include "game/db/Records.h"
#include "game/ui/Display.h"

namespace game {

/// Where the portions in a container come from. Only those from the fridge are stock.
enum class Supply { fridge, helper, tutorial };

/// An ingredient as it is put on the table; its record's `quantity` is the portions there.
struct TableIngredient {
  ItemRecord item;
  Supply supply = Supply::fridge;
};

/// Something on the table that parts are taken from, named for the part: an ingredient's container, the rice or the
/// seaweed.
class IngredientContainer : public engine::Fluent<IngredientContainer, Group> {
public:
  /// The rice or the seaweed.
  IngredientContainer(engine::Stage& stage, const std::string& staple);
  IngredientContainer(engine::Stage& stage, TableIngredient ingredient, std::string_view frame);

  /// Nothing for the rice and the seaweed.
  const std::optional<TableIngredient>& ingredientData() const { return ingredientData_; }
  bool isEmpty() const { return ingredientData_ && ingredientData_->item.quantity <= 0; }

  /// Takes portions with a negative count.
  void addPortions(int count);

  void setPressed(bool isPressed);

private:
  void refreshContainer();

  std::optional<TableIngredient> ingredientData_;
  Ref<Image> picture_, diamond_;
};

}  // namespace game
