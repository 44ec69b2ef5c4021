#pragma once

#include "game/ui/AudioHelper.h"
#include "game/ui/Doors.h"
#include "game/ui/FrameGroup.h"
#include "game/ui/InputBlocker.h"
#include "game/ui/LoadingAnimation.h"
#include "game/ui/NetworkImages.h"
#include "game/ui/ParticleHelper.h"
#include "game/ui/Toasts.h"
#include "game/ui/Tutorial.h"

namespace device {
struct Device;
}

namespace game {

struct Config;

/// The shared display and sound objects, of which a run has one each. Building it draws nothing and reads no saved
/// game.
struct Ui {
  /// The seed is that of the particle effects.
  Ui(engine::Stage& stage, engine::Speaker& speaker, const device::Device& device, const Config& config,
     const I18n& i18n, DbManager& db, std::uint64_t seed);

  AudioHelper audio;
  ParticleHelper particles;
  NetworkImages networkImages;

  // These stand over the scenes, from back to front.
  FrameGroup frameGroup;

  /// For what a screen shows over the HUD for a while; the screen removes it.
  Ref<Group> aboveHud;
  InputBlocker inputBlocker;
  Tutorial tutorial;
  Doors doors;
  Toasts toasts;

  /// A spinner over the HUD, already turning. It goes at `stopShine`, or with its owner.
  LoadingAnimation& newLoadingAnimation(const engine::Scope& owner, bool withDim);

private:
  const I18n& i18n_;
};

}  // namespace game
