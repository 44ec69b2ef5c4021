#pragma once

#include "game/scenes/Dialog.h"
#include "game/scenes/play/dialogs/InGameBoosterView.h"

namespace game {

/// Sells at most one booster before the day starts. The play day applies it.
class InGameBoosterController : public Dialog {
public:
  using Dialog::Dialog;

  void createScene() override;

private:
  std::vector<Booster> boostersOnOffer() const;
  void select(const Booster& booster, std::size_t card);
  void refreshCounters();

  Ref<InGameBoosterView> view_;
};

}  // namespace game
