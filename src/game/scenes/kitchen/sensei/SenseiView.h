#pragma once

#include "game/scenes/kitchen/sensei/SenseiCard.h"

namespace game {

/// A carousel of the senseis' cards before a turning shine. It opens on the card in use.
class SenseiView : public engine::Fluent<SenseiView, Group> {
public:
  SenseiView(engine::Stage& stage, const I18n& i18n, const std::vector<SenseiRecord>& senseis);

  Ref<Button> closeBtn;
  engine::Signal<const SenseiRecord&> hireBtnTapped;

  /// Moves the stamp to that sensei's card.
  void showInUse(const SenseiRecord& sensei);

private:
  void renderCarousel(const I18n& i18n, const std::vector<SenseiRecord>& senseis);

  std::vector<Ref<SenseiCard>> cards_;
};

}  // namespace game
