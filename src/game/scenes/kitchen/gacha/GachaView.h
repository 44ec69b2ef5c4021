#pragma once

#include "game/scenes/kitchen/gacha/GachaMachine.h"
#include "game/ui/MovingBackground.h"

namespace game {

class I18n;

/// The capsule machine on its stage, between the bag of pal points and the bag of diamonds.
class GachaView : public engine::Fluent<GachaView, Group> {
public:
  /// The entrance begins at once.
  GachaView(engine::Stage& stage, const I18n& i18n, engine::Random& random, bool hasDailyGacha);

  Ref<MovingBackground> movingBg;
  Ref<Button> closeBtn;
  Ref<GachaMachine> gacha;
  Ref<Group> diamondBtn, palPointBtn;

  /// The diamond bag has come down.
  engine::Signal<> diamondBagLanded;

  /// A token flies from its bag into the machine's slot.
  void animateInsertDiamond(std::function<void()> onComplete);
  void animateInsertCoin(std::function<void()> onComplete);

  void hideDailyGacha();
  void hideCloseBtn();
  void showCloseBtn();

private:
  Group& renderBag(std::string_view cover, double coverY, std::string_view sack);
  void renderDailyGachaBalloon(const I18n& i18n);
  void dropIn(DisplayObject& object, DisplayObject& shadow, Millis delay, std::function<void()> onLanded = {});

  ImageSheet sheet_;
  Ref<Group> dailyGachaBalloon_;
  double closeBtnOriX_ = 0;
};

}  // namespace game
