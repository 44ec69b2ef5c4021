#pragma once

#include "game/db/Records.h"
#include "game/scenes/Dialog.h"

namespace game {

struct ConfirmBuyParams {
  DecorationRecord item;
  std::string countryName;
};

/// Shows a decoration or a mascot beside its price, and sells it.
class ConfirmBuyController : public Dialog {
public:
  using Dialog::Dialog;

  void createScene() override;
  void onBackKey() override {
    answer([this] { hide(); });
  }

private:
  bool buy(DecorationRecord item);
};

}  // namespace game
