/*
 * Draws the store as a scroll that unrolls, with tabs along its top, switches at its left and a
 * strip of cards. It knows nothing of the database: choosing a switch empties the strip and emits
 * a signal, and the listener fills the strip with cards, for which nextPlace gives the position.
 * Rendering a tab chooses its first switch straight away, so listeners have to be connected before
 * that.
 */
#include "game/scenes/kitchen/store/StoreView.h"

#include "engine/widgets/RadioSwitch.h"
#include "game/i18n/I18n.h"
#include "game/scenes/kitchen/store/StoreArt.h"
#include "game/ui/Controls.h"

namespace game {
namespace {

constexpr double kTabDistance = 66;
constexpr double kCardDistance = 130;
constexpr double kStripHeight = 187;

/// The room beside the strip: for the switches, and for the roller.
constexpr double kSideWidth = 62;
constexpr double kRollerWidth = 38;

/// Of the picture that masks the scroll.
constexpr double kMaskWidth = 600;

}  // namespace

StoreView::StoreView(engine::Stage& stage, const I18n& i18n)
    : Fluent(stage), i18n_(i18n), sheet_(stage.assets.sheet(kStoreUiSheet)) {
  const engine::Screen& screen = stage.screen;
  addTiledBackdrop(*this, sheet_["bg"]);
  movingBg = add<MovingBackground>(sheet_["floating_sushi"], MovingBackground::Mode::zagged);

  auto& scroll = add<Group>().at(0, screen.center().y);
  paper_ = scroll.add<Group>().at(0, 5);
  addTileStrip(*paper_, sheet_["scroll_body"]);
  buildTabs(scroll.add<Group>().at(screen.center().x, -124));
  unroll(scroll);
  closeBtn = renderBackBtn(*this);
}

void StoreView::buildTabs(Group& shelf) {
  shelf.add<Image>(sheet_["scroll_title"]);
  tabShine_ = shelf.add<Image>(sheet_["btn_side_new_shine"]).at(0, -3);
  startSpinning(*tabShine_);
  const auto addTab = [&](const std::string& frame, double place) -> Button& {
    return addButton(shelf, sheet_, frame, frame + "_off").at(place * kTabDistance, -3);
  };
  // The places are in tab distances from the middle of the shelf, which puts the four tabs at -99,
  // -33, 33 and 99.
  scrollBtn = addTab("btn_scroll", -1.5).named("scrollBtn");
  fridgeBtn = addTab("btn_fridge", -0.5).named("fridgeBtn");
  decorationBtn = addTab("btn_deco", 0.5).named("decorationBtn");
  diamondBtn = addTab("btn_diamond", 1.5).named("diamondBtn");
}

/// The mask's right edge follows the roller.
void StoreView::unroll(Group& scroll) {
  const engine::Screen& screen = stage().screen;
  const double width = screen.visibleWidth();
  const double end = screen.right() - 26;
  scroll.setMask("assets/images/store/mask/storeMask.png");
  // Scaled to the width of the screen, the mask starts with its right edge on the screen's left
  // edge. On a screen from 0 to 480 the scale is 0.8, and maskX runs from -240 to 214, so that the
  // right edge runs from 0 to 454, where the roller stops too.
  scroll.maskScaleX = width / kMaskWidth;
  scroll.maskX = screen.left() - width / 2;
  scroll.tweenTo({.maskX = end - width / 2, .time = 400ms, .delay = 200ms});
  // Added to the view and not to the scroll, or the mask would cut it off. That is why the
  // scroll's own height has to be added. Time and delay must match the mask's, or the two would
  // drift apart.
  auto& roller = add<Image>(sheet_["scroll_roll"]).at(screen.left(), scroll.y + paper_->y);
  roller.tweenTo({.x = end, .time = 400ms, .delay = 200ms});
}

void StoreView::renderScroll() {
  // The flag is copied into the handler, which is called long after this function has returned.
  const auto choose = [this](bool learned) { return [=, this] { recipesChosen.emit(learned); }; };
  renderSwitches(*scrollBtn, "btn_of2", 84,
                 {{"btn_side_learning", choose(false)}, {"btn_side_complete", choose(true)}});
}

void StoreView::renderDecoration() {
  const auto choose = [this](DecoType kind) { return [=, this] { decorationsChosen.emit(kind); }; };
  renderSwitches(*decorationBtn, "btn_of4", 55,
                 {{"btn_side_deco", choose(DecoType::Shop)},
                  {"btn_side_picture", choose(DecoType::Paint)},
                  {"btn_side_mascot", choose(DecoType::Mascot)}});
}

void StoreView::renderSwitches(const Button& tab, std::string_view selectedFrame, double distance,
                               std::initializer_list<Switch> switches) {
  // The shine marks the open tab, so it moves to the tab whose switches are drawn.
  tabShine_->x = tab.x;
  sideGroup_.remove();
  sideGroup_ =
      paper_->add<Group>().at(stage().screen.left(), 0).masked("assets/images/store/mask/storeSideGroupMask.png");
  const Frame selected = sheet_[selectedFrame];
  // A little above the paper's middle, since the HUD's portrait covers its lower left corner.
  double y = -8 - distance * static_cast<double>(switches.size() - 1) / 2;
  // The column is centred on -8: two switches 84 apart stand at -50 and 34, three that are 55
  // apart at -63, -8 and 47.
  for (const Switch& each : switches) {
    // Comparing addresses works because each refers to the element in the list and is not a copy.
    const bool isFirst = &each == switches.begin();
    auto& radio = sideGroup_->add<engine::RadioSwitch>(selected, sheet_["btn_of2_trans"], isFirst);
    radio.at(selected.size.x / 2, y).add<Image>(sheet_[each.icon]);
    // The action is copied, since the list of switches lasts only for this call. The strip is
    // renewed first, so that the listener adds its cards to an empty one.
    radio.pressed.connect(radio, [this, choose = each.choose] {
      renewStrip();
      choose();
    });
    y += distance;
  }
  // The first switch is drawn as chosen without a press, so its list is asked for here.
  renewStrip();
  switches.begin()->choose();
}

void StoreView::renewStrip() {
  const engine::Screen& screen = stage().screen;
  strip_.remove();
  // Given in the paper's coordinates, with its origin halfway up. On a screen from 0 to 480 the
  // window reaches from 62 to 442.
  const Box window{screen.left() + kSideWidth, -kStripHeight / 2, screen.right() - kRollerWidth, kStripHeight / 2};
  strip_ = paper_->add<engine::ScrollView>(
      engine::ScrollOptions{.box = window, .axis = engine::Axis::horizontal, .padding = 18});
  strip_->name = "cards";
}

Vec2 StoreView::nextPlace() const {
  // The number of children serves as the next card's index: the first card is centred at 68, the
  // second at 198. Anything else put into the strip would take up a place as well.
  const auto count = static_cast<double>(strip_->content().children().size());
  return {(count + 0.5) * kCardDistance + 3, kStripHeight / 2};
}

bool StoreView::isInSight(const DisplayObject& card) const {
  // Tests the card's centre against the right edge only. In a window 380 wide whose content is at
  // 0, the cards at 68, 198 and 328 are in sight and the one at 458 is not.
  return card.x + strip_->getContentPosition() < strip_->clip->width();
}

void StoreView::showGachaPrompt() {
  const double width = strip_->clip->width();
  auto& prompt = strip_->content().add<Group>().at(width / 2, kStripHeight / 2);
  auto& picture = prompt.add<Image>(stage().assets.sheet("store/store_icon")["btn_gacha"]).scaled(1.3).at(0, -38);
  addText(prompt, i18n_("nosushigogacha"), primary(16, kInk).fitted(width - 40)).at(0, 15);
  auto& button =
      addButton(prompt, stage().assets.sheet(kGameUiSheet), "btn_short_on", "btn_short_off", i18n_("gogacha"));
  setBouncyJump(picture);
  setJellyBounce(button.at(0, 54).named("goGachaBtn"));
  // The whole prompt takes the tap, so the picture and the text lead on just as the button does,
  // which has no handler of its own.
  prompt.onTap([this] { goGachaTapped.emit(); });
}

}  // namespace game
