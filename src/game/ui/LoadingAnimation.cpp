/*
 * Builds the spinner in its constructor and sets it moving through startShine, which turns the
 * ring and starts a sweep that keeps itself going.
 */
#include "game/ui/LoadingAnimation.h"

#include "game/i18n/I18n.h"
#include "game/ui/Controls.h"

namespace game {

LoadingAnimation::LoadingAnimation(engine::Stage& stage, const I18n& i18n, bool withDim) : Fluent(stage) {
  at(stage.screen.center()).named("loadingAnimation");
  if (withDim) {
    addDimLayer(*this, 100 / 255.0).at(0, 0);
    const Style style = primary(15).wrapped(stage.screen.width - 80);
    newOutlineText(*this, i18n("stronginternetconnection"), style).anchored(anchor::top).at(0, 50);
  }
  const ImageSheet sheet = stage.assets.sheet(kGameUiSheet);
  ring_ = add<Image>(sheet["loading_ring"]);
  add<Image>(sheet["loading_sushi"]);
  auto& window = add<Group>().masked("assets/images/game/mask/loading_mask.png");
  highlight_ = window.add<Image>(sheet["loading_highlight"]).at(0, 40);
  flash_ = add<Image>(sheet["loading_shine"]).at(15, -20).withAlpha(0);
}

void LoadingAnimation::startShine() {
  // A second call would otherwise start another chain of sweeps beside the first.
  if (turning_.active()) return;
  turning_ = startSpinning(*ring_);
  sweep();
}

// The highlight waits 500ms and climbs for 600ms, so a round takes 1100ms. The flash fades in and
// out within 500ms, ending just as the next climb begins.
void LoadingAnimation::sweep() {
  const auto flashAndRepeat = [this] {
    sweep();
    flash_->tweenTo({.alpha = 1, .time = 200ms});
    flash_->tweenTo({.alpha = 0, .time = 200ms, .delay = 300ms});
  };
  highlight_->y = 40;
  highlight_->tweenTo({.y = -40, .time = 600ms, .delay = 500ms, .onComplete = flashAndRepeat});
}

}  // namespace game
