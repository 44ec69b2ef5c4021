/*
 * Draws a recipe card from its own copy of the record and swaps its lower part from countdown to
 * result. The swap is set off either by the tick on the progress bar or by the owner through
 * showLearned. What differs between the two states hangs in bottomBox_, so emptying that group
 * clears the old state in one go.
 */
#include "game/scenes/kitchen/store/LearnCard.h"

#include "game/i18n/I18n.h"
#include "game/rules/Format.h"
#include "game/rules/GameClock.h"
#include "game/rules/Scoring.h"
#include "game/scenes/kitchen/store/StoreArt.h"
#include "game/ui/Controls.h"

namespace game {
namespace {

constexpr double kTextWidth = 98;
/// The name may reach across the whole of the card's title band.
constexpr double kNameWidth = 104;
constexpr double kStarDistance = 15;

}  // namespace

LearnCard::LearnCard(engine::Stage& stage, const I18n& i18n, const GameClock& clock, const ItemRecord& item)
    : Fluent(stage), i18n_(i18n), clock_(clock), sheet_(stage.assets.sheet(kStoreUiSheet)), item_(item) {
  name = item.itemId;
  add<Image>(sheet_["card"]);
  addDishPicture(*this, item.imgName).scaled(0.7).at(0, -20);
  addText(*this, i18n.displayName(item.itemId, item.name), primary(12).fitted(kNameWidth).embossed()).at(0, -66);
  bottomBox_ = add<Group>();
  // The flag may be ahead of the database, as getRecipes also sets it for a dish whose time has
  // come.
  item.learned ? showLearned(item.curLevel) : showLearning();
}

void LearnCard::showLearning() {
  Group& box = *bottomBox_;
  box.add<Image>(sheet_["card_text_box"]).at(0, 31);
  addText(box, i18n_("learning"), primary(12).fitted(kTextWidth)).at(0, 25);
  addText(box, i18n_("learninstantly"), primary(9.5, kInk).fitted(kTextWidth)).at(0, 38);

  auto& bar = box.add<ProgressBar>(BarOptions{.width = 75,
                                              .height = 8,
                                              .goal = static_cast<double>(item_.waitingTime),
                                              .baseImg = sheet_["card_completion"],
                                              .fillImg = sheet_["card_loading"],
                                              .textStyle = secondary(9).outlined(0.8, kInk)});
  // Filled in at once, or the bar would have no countdown until the first tick a second later.
  showRemainingTime(bar.at(0, 52));
  // The clock is read at every tick, since it runs on while the game is suspended and its timers stand still.
  bar.every(1s, [this, &bar] {
    // A completion time equal to the present counts as over, just as in getRecipes.
    if (item_.completionTime > clock_.getTime()) return showRemainingTime(bar);
    // This takes away the bar that the callback runs on, so bar must not be touched afterwards.
    // The signal comes last, so that a listener finds the card already learned.
    showLearned(item_.curLevel);
    countdownEnded.emit();
  });

  speedUpBtn_ = addCardButton(box, sheet_, std::to_string(item_.unlockDiamond)).at(0, 66).named("speedUpBtn");
  speedUpBtn_->add<Image>(sheet_["card_diamond"]).at(-21, 0);
  speedUpBtn_->onTap([this] { speedUpTapped.emit(); });
}

void LearnCard::showRemainingTime(ProgressBar& bar) const {
  // The bar shows the time that has passed, not what is left: with a waiting time of 60 and 45
  // remaining it stands at 15 of 60.
  const GameTime remaining = item_.completionTime - clock_.getTime();
  bar.setBarValue(static_cast<double>(item_.waitingTime - remaining));
  bar.setText(formatCountdown(remaining));
}

// Also called on a card that is already learned, after a level-up. Emptying the group first makes
// each call a redraw and not a second layer.
void LearnCard::showLearned(int level) {
  // The copy must follow what is shown, since the store reads item() to decide on the next
  // level-up and its cost.
  item_.learned = true;
  item_.curLevel = level;
  Group& box = *bottomBox_;
  box.removeChildren();
  for (int star = 0; star < item_.ranking; ++star) {
    // Centres the row whatever its length: three stars stand at -15, 0 and 15, two at -7.5 and
    // 7.5.
    box.add<Image>(sheet_["card_rating"]).at((star - (item_.ranking - 1) / 2.0) * kStarDistance, 23);
  }
  box.add<Image>(sheet_["card_text_box"]).at(0, 45);
  const int price = getServingPrice(item_.price, level, item_.maxLevel);
  addText(box, i18n_("profit") + ": G$" + format_num(price), primary(15).fitted(kTextWidth - 4)).at(0, 45);
  const std::string levelText = level < item_.maxLevel ? std::to_string(level) : "Max";
  addText(box, i18n_("leveln", levelText), primary(10).fitted(kTextWidth)).at(0, 66);
}

}  // namespace game
