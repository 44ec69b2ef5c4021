/*
 * Lays out the bars, counters, title, cards and start button at their resting places and lets them
 * tween in from outside. Cards are kept in the order of the boosters, because a choice comes back
 * as an index. renderBoosterSelected swaps the row for the single chosen card under a flash, and
 * hidePanel stops the spinning and sends everything out again.
 */
#include "game/scenes/play/dialogs/InGameBoosterView.h"

#include "engine/Stage.h"
#include "game/i18n/I18n.h"
#include "game/ui/Bounce.h"
#include "game/ui/Controls.h"

namespace game {
namespace {

constexpr double kCardPitch = 110;
constexpr double kFarBelow = 1000;

}  // namespace

InGameBoosterView::InGameBoosterView(engine::Stage& stage, const I18n& i18n, const std::vector<Booster>& boosters)
    : Fluent(stage), boosterUi_(stage.assets.sheet("booster/booster_ui")) {
  const engine::Screen& screen = stage.screen;
  addDimLayer(*this, 0.59);

  const Frame tile = boosterUi_["btm_bar"];
  topBar_ = add<Group>();
  // Turned by 180 degrees the strip runs leftwards, so it starts at the right edge of the screen.
  addTileStrip(*topBar_, tile, 1).at(screen.width, tile.size.y / 2).rotated(180);
  topBar_->tweenFrom({.y = -screen.height, .alpha = 0, .ease = Ease::outBack});

  btmBar_ = add<Group>().at(0, screen.height);
  addTileStrip(*btmBar_, tile, 1).at(0, -tile.size.y / 2);
  coinCountText = addCounter("coin", screen.width / 2 - 70);
  diamondCountText = addCounter("diamond", screen.width / 2 + 70);
  btmBar_->tweenFrom({.y = 2 * screen.height, .alpha = 0, .ease = Ease::outBack});

  title_ = addText(*this, i18n("boostyourshop"), primary(30).outlined(2, kInk).embossed().fitted(screen.width - 40));
  title_->at(screen.center()).movedBy(0, -96).tweenFrom({.x = -screen.width / 2, .time = 400ms, .ease = Ease::outBack});

  boosterGroup_ = add<Group>().at(0, screen.height / 2);
  const int count = static_cast<int>(boosters.size());
  for (int i = 0; i < count; ++i) {
    auto& card = *cards.emplace_back(makeCard(boosters[i], i18n(boosters[i].name))).group;
    // Centres the row for any count: three cards sit at -110, 0 and 110 from the middle, two at
    // -55 and 55. Dividing by 2.0 rather than 2 keeps that half step.
    card.x = screen.width / 2 + kCardPitch * (i - (count - 1) / 2.0);
    // The last card comes first: with three cards the delays are 200, 100 and 0 ms, so the row
    // fills from the right. x has to be set before, as tweenFrom ends at the current value.
    card.tweenFrom({.x = screen.left() - 100, .delay = (count - 1 - i) * 100ms, .ease = Ease::outBack});
  }

  startBtn = addButton(*this, boosterUi_, "booster_btn_start_on", "booster_btn_start_off").named("startBtn");
  startBtn->at(screen.right() - 55, screen.height - 35).tweenFrom({.y = kFarBelow, .ease = Ease::outBack});
}

InGameBoosterView::Card InGameBoosterView::makeCard(const Booster& booster, std::string title) {
  auto& card = boosterGroup_->add<Group>().named(booster.name);
  card.add<Image>(boosterUi_["booster_frame"]);
  addText(card, std::move(title), primary(15).fitted(76)).at(0, -50);
  // The timer is kept in the card so that hidePanel can stop the spinning.
  const engine::Timer rotateTimer = startSpinning(card.add<Image>(boosterUi_["effect_shining"]), 2);
  card.add<Image>(boosterUi_["icon_" + booster.name]);

  auto& purchaseBtn = addButton(card, boosterUi_, "booster_btn_off", "booster_btn_on").at(0, 52);
  purchaseBtn.labelled(std::to_string(booster.unlockDiamond), secondary(13), {-8, 0});
  purchaseBtn.add<Image>(gameUiFrame(card, "diamond")).at(9, 0).scaled(0.7);
  setJellyBounce(purchaseBtn);
  return {card, purchaseBtn, rotateTimer};
}

Text& InGameBoosterView::addCounter(std::string_view icon, double x) {
  const ImageSheet sheet = stage().assets.sheet(kMainMenuUiSheet);
  auto& counter = btmBar_->add<Group>().at(x, -17);
  counter.add<Image>(sheet["main_amount"]).scaled(0.9);
  counter.add<Image>(sheet[icon]).at(-46, 0);
  // Empty until the owner writes the amount through the public ref.
  return addText(counter, "", secondary(13).fitted(70)).at(5, 0);
}

void InGameBoosterView::renderBoosterSelected(std::size_t chosen) {
  const engine::Screen& screen = stage().screen;
  // Added last, so it covers the cards. The handlers below capture the object itself, which
  // belongs to the view and outlives this call.
  auto& flash = add<Rectangle>(screen.visibleSize()).at(screen.center());
  // Runs when the flash has reached full strength, so the cards vanish and the chosen one jumps to
  // the middle unseen. The entries stay in the vector, which keeps indexes valid and lets
  // hidePanel still cancel each timer.
  const auto keepChosen = [this, chosen, &flash] {
    for (std::size_t i = 0; i < cards.size(); ++i) {
      if (i != chosen) cards[i].group.remove();
    }
    cards[chosen].purchaseBtn.remove();
    // A fly-in that is still running would otherwise overwrite the x set next.
    cards[chosen].group->cancelTweens();
    cards[chosen].group->x = flash.x;
    setJellyBounce(*startBtn);
    flash.tweenTo({.alpha = 0, .time = 200ms, .ease = Ease::inQuad, .onComplete = [&flash] { flash.remove(); }});
  };
  flash.tweenFrom({.alpha = 0, .time = 100ms, .ease = Ease::outQuad, .onComplete = keepChosen});
}

void InGameBoosterView::hidePanel() {
  const double height = stage().screen.height;
  for (const Card& card : cards) card.rotateTimer.cancel();
  topBar_->tweenTo({.y = -height, .alpha = 0, .ease = Ease::inBack});
  btmBar_->tweenTo({.y = 2 * height, .alpha = 0, .ease = Ease::inBack});
  title_->tweenTo({.alpha = 0, .time = 200ms});
  boosterGroup_->tweenTo({.y = -500, .time = 200ms, .ease = Ease::inBack});
  startBtn->tweenTo({.y = kFarBelow, .ease = Ease::inBack});
}

}  // namespace game
