#pragma once

#include "game/ui/Display.h"

namespace game {

class I18n;

/// A board with three panels that slide sideways: the stamina's state, asking friends, and buying a refill.
class RefillStaminaView : public engine::Fluent<RefillStaminaView, Group> {
public:
  /// `rechargeTime` is the seconds that the missing points take, 0 when none is missing.
  RefillStaminaView(engine::Stage& stage, const I18n& i18n, int rechargeTime, int price);

  Ref<Button> closeBtn, sendStaminaBtn, convertStaminaBtn;

private:
  void buildStatus(const I18n& i18n, int rechargeTime);
  void buildInvite(const I18n& i18n);
  void buildConvert(const I18n& i18n, int price);
  Button& addChoice(std::string label, Group& panel, double y);
  void fillPanel(Group& panel, std::string title, std::string_view picture, std::string message);
  void slideLeft(Group& panel);
  void slideRight();

  ImageSheet sheet_;
  Ref<Group> status_, invite_, convert_;
};

}  // namespace game
