#pragma once

#include "game/scenes/Dialog.h"
#include "game/scenes/kitchen/fridge/IngredientCard.h"

namespace game {

/// What the fridge's three dialogs share: a big board with a close button over a dimmed screen.
class FridgeDialog : public Dialog {
public:
  using Dialog::Dialog;

  void onBackKey() override {
    answer([this] { dismiss(); });
  }

protected:
  Group& addBoard();
  void dropBoard();

  /// Lifts the board away, and then hides the dialog.
  void raiseBoard(std::function<void()> whenGone = {});

  /// What the close button does.
  virtual void dismiss() { raiseBoard(); }

  Ref<Group> board;
};

struct BuyIngredientParams {
  Ref<IngredientCard> ingredientCard;
};

/// Refills one ingredient for diamonds.
class BuyIngredientController : public FridgeDialog {
public:
  using FridgeDialog::FridgeDialog;

  void createScene() override;
  void onBackKey() override {}

private:
  void dismiss() override;
  void refill();
  int pieces() const;

  Ref<IngredientCard> card_;
};

/// Says that the fridge holds more than it may, and offers to sell or to expand.
class ExpandFridgeController : public FridgeDialog {
public:
  using FridgeDialog::FridgeDialog;

  void createScene() override;

private:
  void dismiss() override { hide(); }
};

/// Sells more fridge slots for diamonds.
class ConfirmExpandController : public FridgeDialog {
public:
  using FridgeDialog::FridgeDialog;

  void createScene() override;
  void enterScene() override;

private:
  void expand();
};

}  // namespace game
