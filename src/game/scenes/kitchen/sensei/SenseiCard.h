#pragma once

#include "game/db/Records.h"
#include "game/ui/Display.h"

namespace game {

class I18n;

/// A sensei's framed portrait. With the focus it is at full size, shows level and skill, and may offer to hire.
class SenseiCard : public engine::Fluent<SenseiCard, Group> {
public:
  /// The card in use starts with the focus.
  SenseiCard(engine::Stage& stage, const I18n& i18n, SenseiRecord sensei);

  Ref<Button> hireBtn;

  const SenseiRecord& sensei() const { return sensei_; }
  void setFocused(bool isFocused);
  void setInUse(bool inUse);

private:
  void renderInfoGroup(const I18n& i18n, const ImageSheet& sheet);
  void showHireBtn(bool isShown);

  SenseiRecord sensei_;
  Ref<Group> hiredSeal_;
  Ref<Group> infoGroup_;
};

}  // namespace game
