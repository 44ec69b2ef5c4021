#pragma once

#include "game/scenes/play/table/IngredientContainer.h"
#include "game/scenes/play/table/ServingBoard.h"

namespace game {

class Tutorial;

/// The chef's worktop, from left to right: the player's ingredients, the helper's, the board, and the rice, the seaweed
/// and the dustbin. Its origin is the screen's.
class SushiTableView : public engine::Fluent<SushiTableView, Group> {
public:
  using Ingredients = std::vector<TableIngredient>;

  /// Draws the first twelve and the first three of the two lists. A player without a helper who has not logged in is
  /// shown what a helper could bring.
  SushiTableView(engine::Stage& stage, Tutorial& tutorial, const Ingredients& inUseIngredients,
                 const Ingredients& helperIngredients, bool isFacebookLogin);

  /// Everything that parts are taken from, and what only looks so.
  std::vector<Ref<IngredientContainer>> containers, placeholders;
  Ref<ServingBoard> board;
  Ref<Image> dustbin;

  /// Makes a dish on the empty board, and tells the tutorial which drag it is for.
  SushiOnGeta& startDish();

  void throwSushiOnGeta() { board->throwSushiOnGeta(dustbin->localToContent()); }
  void generatePenaltyText(double amount, Vec2 position);

private:
  Group& addGrid(const Ingredients& ingredients);
  Group& addHelperColumn(const Ingredients& ingredients, bool isFacebookLogin);
  Group& addFixedColumn();

  Tutorial& tutorial_;
  ImageSheet sheet_;
};

}  // namespace game
