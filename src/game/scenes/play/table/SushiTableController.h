#pragma once

#include "game/scenes/play/customer/FriendController.h"
#include "game/scenes/play/table/SushiTableView.h"

namespace game {

class DbManager;
class I18n;
struct Ui;

/// The sushi table's rules: parts are tapped or dragged onto the board, and the dish is dragged to a customer or into
/// the dustbin. It lasts as long as its view.
class SushiTableController {
public:
  struct Callbacks {
    /// A portion was taken from a container, or an empty one was touched.
    std::function<void(IngredientContainer&)> onIngredientTouched;

    /// Given the customer who refused the dish, or the dustbin.
    std::function<void(const DisplayObject&)> onServeMistake;

    /// True has the customer take a finished dish in place of the one ordered. Without it nobody does.
    std::function<bool(FriendController&)> onWrongDish;
  };

  SushiTableController(Group& parent, Ui& ui, DbManager& db, const I18n& i18n, const FriendsHolder& friendsHolder,
                       const SushiTableView::Ingredients& inUseIngredients,
                       const SushiTableView::Ingredients& helperIngredients, Callbacks callbacks);
  SushiTableController(const SushiTableController&) = delete;

  SushiTableView& view;

  /// The player's own, whether they found a place on the table or not.
  int getTotalIngredients() const { return totalIngredients_; }

  /// While set, the dish cannot be picked up, and one in the hand is let go at the next touch event.
  void setCancelDrag(bool cancelDrag) { cancelDrag_ = cancelDrag; }

  void refillIngredient(IngredientContainer& container, int portions) { changePortions(container, portions); }

private:
  /// The dish in the player's hand.
  struct Grip {
    /// From the finger to the dish's origin, when it was picked up.
    Vec2 offset;
    double travelled = 0;
    bool isOverTarget = false;
  };

  // Cooking.
  bool ingredientOnTouch(IngredientContainer& container, const engine::Touch& touch);
  bool fakeIngredientOnTouch(IngredientContainer& placeholder, const engine::Touch& touch);
  void dragPart(const IngredientContainer& container, const engine::Touch& touch);
  void offerPart(IngredientContainer& container);
  bool addPart(std::string_view part);
  void startDish();
  void changePortions(IngredientContainer& container, int count);
  void scrollMatOnTap();

  // Serving.
  bool sushiOnDrag(const engine::Touch& touch);
  void carryDish(const engine::Touch& touch);
  void releaseDish();
  FriendController* customerUnderDish() const;
  bool isDishOverDustbin() const;
  void serve(FriendController& customer);
  void throwSushiAtDustbin();

  Ui& ui_;
  DbManager& db_;
  const I18n& i18n_;
  const FriendsHolder& friendsHolder_;
  ServingBoard& board_;
  Callbacks callbacks_;
  int totalIngredients_;
  bool cancelDrag_ = false;
  Ref<Image> dragSushi_;
  Ref<Group> toast_;
  std::optional<Grip> grip_;
};

/// Whether a point of the screen lies in the square, as wide as the object, around the object's centre.
bool isOver(Vec2 point, const DisplayObject& object);

}  // namespace game
