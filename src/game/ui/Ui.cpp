#include "game/ui/Ui.h"

#include "device/Device.h"
#include "game/config/Config.h"

namespace game {

// Each member gets a layer of its own, so their order in the class is their order on the screen.
Ui::Ui(engine::Stage& stage, engine::Speaker& speaker, const device::Device& device, const Config& config,
       const I18n& i18n, DbManager& db, std::uint64_t seed)
    : audio(stage, speaker, db),
      particles(stage, seed),
      networkImages(stage.assets, device.http, device.folders.caches),
      frameGroup(stage.top().add<Group>(), db, tutorial),
      aboveHud(stage.top().add<Group>()),
      inputBlocker(stage.top().add<Group>()),
      tutorial(stage.top().add<Group>(), config.levelDesign, i18n, db, device.analytics),
      doors(stage.top().add<Group>(), i18n, config.keys.EDITION),
      toasts(stage.top().add<Group>()),
      i18n_(i18n) {}

LoadingAnimation& Ui::newLoadingAnimation(const engine::Scope& owner, bool withDim) {
  auto& animation = aboveHud->add<LoadingAnimation>(i18n_, withDim);
  animation.startShine();
  // The answer to an owner that has gone never arrives, and would leave the screen dimmed for good.
  animation.everyFrame([&animation, lifetime = owner.lifetime()] {
    if (!lifetime.alive()) animation.stopShine();
  });
  return animation;
}

}  // namespace game
