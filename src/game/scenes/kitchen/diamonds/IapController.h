#pragma once

#include "game/db/Records.h"
#include "game/scenes/kitchen/diamonds/DiamondDialog.h"

namespace game {

class IapView;

/// The diamond shop: it sells diamonds and the premium pack, and restores what was bought for good.
class IapController : public DiamondDialog {
public:
  using DiamondDialog::DiamondDialog;

  void createScene() override;

  /// The back key can leave the shop with its popup up, which has put the HUD away.
  void exitScene() override { closePopUp(); }
  void onBackKey() override {
    answer([this] { goBack(engine::Effect::crossFade); });
  }

private:
  void onTile(const IapRecord& product);
  void buyPack(const IapRecord& pack);
  void restore();
  void closePopUp();
  void onDiamondsDelivered();
  void onPackDelivered();
  bool isSimulator() const;

  engine::Ref<IapView> view_;
};

}  // namespace game
