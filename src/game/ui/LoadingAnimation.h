#pragma once

#include "game/ui/Display.h"

namespace game {

class I18n;

/// The spinner that stands in the middle of the screen while the backend is asked. See `Ui::newLoadingAnimation`.
class LoadingAnimation : public engine::Fluent<LoadingAnimation, Group> {
public:
  /// With `withDim` it darkens the screen and swallows input.
  LoadingAnimation(engine::Stage& stage, const I18n& i18n, bool withDim);

  void startShine();
  void stopShine() { remove(); }

private:
  void sweep();

  Ref<Image> ring_, highlight_, flash_;
  engine::Timer turning_;
};

}  // namespace game
