#pragma once

#include "game/scenes/kitchen/diamonds/DiamondDialog.h"

namespace game {

/// Says that the diamonds are short, and offers the diamond shop.
class GetDiamondController : public DiamondDialog {
public:
  using DiamondDialog::DiamondDialog;

  void createScene() override;
  void enterScene() override;
  void onBackKey() override {
    answer([this] { decline(); });
  }

private:
  void decline();
  void leave(std::function<void()> then);

  engine::Ref<engine::Group> boardGroup_;
};

}  // namespace game
