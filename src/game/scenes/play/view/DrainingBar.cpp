/*
 * Keeps a bar whose value is the number of milliseconds left. Its owner either sets that value
 * through show() or lets start() lower it on a timer.
 */
#include "game/scenes/play/view/DrainingBar.h"

#include "engine/Stage.h"
#include "game/ui/Controls.h"

namespace game {
namespace {

BarOptions smallBar(const ImageSheet& tableItem) {
  return {.width = 74,
          .height = 9.75,
          .baseImg = tableItem["combo_bar"],
          .fillImg = tableItem["strike"],
          .mask = "assets/images/game/mask/combo_mask.png"};
}

// Overrides these three options whatever look the caller passes.
BarOptions draining(BarOptions look, Millis length) {
  look.goal = length.count();
  look.reverseMode = true;
  look.disableBarText = true;
  return look;
}

}  // namespace

DrainingBar::DrainingBar(engine::Stage& stage, Millis length)
    : DrainingBar(stage, length, smallBar(stage.assets.sheet(kTableItemSheet))) {}

DrainingBar::DrainingBar(engine::Stage& stage, Millis length, BarOptions look)
    : Fluent(stage, draining(std::move(look), length)) {}

void DrainingBar::show(Millis left) {
  // The bar takes a change, not a value: from 3000 to 1200 it is given -1800. Reaching zero this
  // way does not remove the bar.
  addBarValue(left.count() - getBarValue());
}

void DrainingBar::start(Millis tick, std::function<void()> onEmpty) {
  timer_.cancel();
  timer_ = every(tick, [this, tick, onEmpty = std::move(onEmpty)] {
    // `speed` is read at each tick, so a change counts from the next one. At speed 2 a tick of 50
    // ms takes off 100.
    if (!addBarValue(-tick.count() * speed)) return;
    remove();
    onEmpty();
  });
}

}  // namespace game
