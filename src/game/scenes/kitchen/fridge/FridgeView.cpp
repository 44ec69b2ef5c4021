/*
 * Lays the ingredients out as pages of cards in a slider, and swaps the screen between its normal
 * and its sell mode. showIngredients() stores the list and refreshes the slider, which calls
 * renderPage() for its pages; there the cards are built, handed to wireCard_ and kept in cards_ so
 * that setSellMode() can reach them. The slot ratio counts the stored list, so showIngredients()
 * has to run before refreshFridgeRatio().
 */
#include "game/scenes/kitchen/fridge/FridgeView.h"

#include <algorithm>

#include "game/i18n/I18n.h"
#include "game/scenes/kitchen/TitleBar.h"
#include "game/ui/Controls.h"

namespace game {
namespace {

constexpr int kColumns = 3;
constexpr int kCardsPerPage = 9;
constexpr Vec2 kCardDistance{150, 70};

/// How far the HUD's portrait reaches into the bottom row, and the room that a delete button needs at the other side.
constexpr double kPortraitWidth = 68, kRightMargin = 12;

/// The shelves are part of the background, which is stretched to the screen's height; so is whatever lies on them.
double stretchOf(const engine::Screen& screen) {
  // On a screen 480 high the factor is 1.5, which sets the rows 105 apart instead of 70.
  return screen.height / 320;
}

void runTicker(Text& hint) {
  const engine::Screen& screen = hint.stage().screen;
  hint.x = screen.right() + hint.width() / 2;
  hint.tweenTo({.x = screen.left() - hint.width() / 2, .time = 10s, .onComplete = [&hint] { runTicker(hint); }});
}

void fade(Button& button, bool isShown) {
  // The switch takes effect at once, ahead of the 300 ms fade, so a button on its way out no
  // longer answers.
  button.setEnabled(isShown);
  button.tweenTo({.alpha = isShown ? 1 : 0, .time = 300ms});
}

}  // namespace

FridgeView::FridgeView(engine::Stage& stage, const I18n& i18n, bool offersRefill,
                       std::function<void(IngredientCard&)> wireCard)
    : Fluent(stage), i18n_(i18n), wireCard_(std::move(wireCard)) {
  const engine::Screen& screen = stage.screen;
  auto& background = add<Image>("assets/images/fridge/fridge.png").at(screen.center());
  background.scaled(screen.height / background.height());
  add<Rectangle>(Vec2{screen.visibleWidth(), 200 * stretchOf(screen)}, rgb(50, 50, 50))
      .at(screen.center())
      .withAlpha(0)
      .tweenTo({.alpha = 0.7, .delay = 800ms});
  renderHint(offersRefill);

  addScreenTitle(*this, i18n("fridge"), 28);
  backBtn = renderBackBtn(*this);
  quantitySlotText_ = addText(*this, "", secondary(20).outlined(1.5, kWhite).fitted(66)).at(screen.right() - 112, 28);
  const Vec2 corner{screen.left() + 76, 28};
  expandBtn = add<Button>(stage.assets.sheet(kFridgeUiSheet)["btn_expand"]).at(corner).named("expandBtn");
  setJellyBounce(expandBtn->labelled(i18n("expand"), primary(15).fitted(84), {8, 0}), 0.03);
  stopVibrateBtn = addButton(*this, stage.assets.sheet(kGameUiSheet), "btn_short_on", "btn_short_off", i18n("done"));
  stopVibrateBtn->at(corner).withAlpha(0).named("stopVibrateBtn");

  fridgeSlider_ = add<Slider>(
      SliderOptions{.unitPerSlide = kCardsPerPage,
                    .width = screen.visibleWidth(),
                    .renderFunction = [this](Group& page, int first, int count) { renderPage(page, first, count); }});
  fridgeSlider_->tweenFrom({.x = screen.visibleWidth(), .ease = Ease::inElastic});
}

void FridgeView::renderHint(bool offersRefill) {
  const engine::Screen& screen = stage().screen;
  auto& hint = addText(*this, i18n_(offersRefill ? "sellingingredientandrefill" : "sellingredient"), primary(11, kInk));
  hint.at(screen.center().x, 274 * stretchOf(screen));
  if (offersRefill) runTicker(hint);
}

/// The grid is centred, but keeps clear of the HUD's portrait and shrinks where the screen is too narrow for that.
void FridgeView::renderPage(Group& page, int first, int count) {
  const engine::Screen& screen = stage().screen;
  const double fullWidth = (kColumns - 1) * kCardDistance.x + IngredientCard::kSize.x;
  const double left = std::max(screen.center().x - fullWidth / 2, screen.left() + kPortraitWidth);
  // The full width is 2 * 150 + 144 = 444. On a screen from 0 to 480 the centred grid would start
  // at 18, so the portrait pushes it to 68; 400 remain, and the scale becomes about 0.9.
  const double scale = std::min(1.0, (screen.right() - kRightMargin - left) / fullWidth);
  const double rowDistance = kCardDistance.y * stretchOf(screen);

  page.addHitArea({screen.visibleWidth(), 3 * rowDistance}, screen.center());
  for (int place = 0; place < count; ++place) {
    auto& card = page.add<IngredientCard>(i18n_, allIngredients_[first + place]).scaled(scale);
    card.x = left + scale * (IngredientCard::kSize.x / 2 + place % kColumns * kCardDistance.x);
    // Places 0 to 2 lie one row above the centre, 3 to 5 on it and 6 to 8 below.
    card.y = screen.center().y + (place / kColumns - 1) * rowDistance;
    // A delete button overhangs the cards to its right and above, and must lie on top of both.
    page.insert(card, 1 + place - place % kColumns);
    // A page may be built while sell mode is on, after setSellMode() has gone through the cards,
    // so a new card has to catch up here.
    if (isSellMode_) card.vibrate();
    wireCard_(card);
    cards_.emplace_back(card);
  }
}

void FridgeView::showIngredients(std::vector<ItemRecord> ingredients) {
  allIngredients_ = std::move(ingredients);
  // Both lists must be ready before the refresh, since renderPage() reads the one and appends to
  // the other.
  cards_.clear();
  fridgeSlider_->refresh(static_cast<int>(allIngredients_.size()));
}

void FridgeView::refreshFridgeRatio(int totalFridgeSlot) {
  Text& ratio = *quantitySlotText_;
  const bool isFull = std::ssize(allIngredients_) >= totalFridgeSlot;
  ratio.setText(std::to_string(allIngredients_.size()) + "/" + std::to_string(totalFridgeSlot));
  // An earlier call may have left the text red and bouncing; without this reset it would stay so
  // after slots are added.
  ratio.filled(kInk).cancelTweens();
  ratio.tweenTo({.scale = 2, .time = 200ms});
  ratio.tweenTo({.scale = 1, .time = 200ms, .delay = 200ms, .onComplete = [&ratio, isFull] {
                   if (isFull) setBouncy(ratio.filled(rgb(200, 0, 0)), 0.05);
                 }});
}

void FridgeView::setSellMode(bool isOn) {
  // Holding a card in sell mode asks for it again; the repeated call ends here and leaves the
  // fades and wobbles alone.
  if (std::exchange(isSellMode_, isOn) == isOn) return;
  fade(*stopVibrateBtn, isOn);
  fade(*expandBtn, !isOn);
  fade(*backBtn, !isOn);
  for (const auto& card : cards_) isOn ? card->vibrate() : card->stopVibrate();
}

}  // namespace game
