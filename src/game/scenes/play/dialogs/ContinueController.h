#pragma once

#include "game/scenes/Dialog.h"

namespace game {

/// The price of the next continue in diamonds, which rises with the continues ever bought.
int getContinueDiamondCost(const DbManager& db, const DataTables& tables);

/// Offers to save a day that is about to be lost, for three seconds. The play day does the charging.
class ContinueController : public Dialog {
public:
  using Dialog::Dialog;

  void createScene() override;
};

}  // namespace game
