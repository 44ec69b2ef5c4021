/*
 * Draws the diamond shop: a title bar, a sideways strip of product tiles and a popup for the
 * premium pack. It decides nothing about buying; taps leave as signals that carry the product, and
 * the owner calls back to open or close the popup or to mark the pack as bought.
 * renderIAPButtons() fills the strip and keeps hold of the pack's button and offer badge for
 * refreshWasabipack() to change later.
 */
#include "game/scenes/kitchen/diamonds/IapView.h"

#include "engine/widgets/ScrollView.h"
#include "game/i18n/I18n.h"
#include "game/ui/Controls.h"

namespace game {
namespace {

constexpr double kSlotWidth = 180;
constexpr double kTileWidth = 175;
/// How far the HUD's portrait reaches in from the left edge, where it would hide the first tile's lower corner.
constexpr double kPortraitWidth = 68;
/// The slots begin a little in from the left edge, so that the first tile comes out from under the portrait.
constexpr double kLead = kPortraitWidth - (kSlotWidth - kTileWidth) / 2;
constexpr double kStripHeight = 250;
constexpr double kTitleY = 28;
constexpr double kBadgeTextWidth = 44;
constexpr const char* kPerks[] = {"doublecoinpack", "removeallads", "bettersushichance", "higherchancemeetsensei"};

}  // namespace

IapView::IapView(engine::Stage& stage, const I18n& i18n, Edition edition)
    : Fluent(stage),
      i18n_(i18n),
      edition_(edition),
      sheet_(stage.assets.sheet("iap/iap_ui")),
      gameUi_(stage.assets.sheet(kGameUiSheet)) {
  const engine::Screen& screen = stage.screen;
  const ImageSheet senseiUi = stage.assets.sheet(kSenseiUiSheet);
  // The backdrop swallows input so that taps beside the tiles do not reach what lies beneath the
  // shop.
  addTiledBackdrop(*this, senseiUi["medal_bg"]).swallowInput();
  addTileStrip(*this, senseiUi["title_bar"]).at(0, kTitleY);
  addText(*this, i18n("getmorediamond"), primary(26, TITLECOLOR).outlined(2, kWhite).fitted(screen.width - 220))
      .at(screen.center().x, kTitleY);
  restoreBtn = addButton(*this, gameUi_, "btn_square_short_on", "btn_square_short_off", i18n("restore"))
                   .at(screen.left() + 52, kTitleY + 1)
                   .named("restoreBtn");
  backBtn = renderBackBtn(*this);
}

void IapView::renderIAPButtons(const std::vector<ShopProduct>& range, int offerDaysLeft) {
  const engine::Screen& screen = stage().screen;
  // At a height of 320 the strip begins at 42.
  const double top = (screen.height - kStripHeight) / 2 + 7;
  auto& strip = add<engine::ScrollView>(engine::ScrollOptions{
      .box = {screen.left(), top, screen.right(), top + kStripHeight}, .axis = engine::Axis::horizontal, .padding = 8});
  strip.named("products");
  // The strip's upper edge reaches under the buttons of the title bar.
  restoreBtn->toFront();
  backBtn->toFront();
  for (const ShopProduct& product : range) {
    // A tile is placed by its sequence and not by its index in the range. Sequence 1 stands at
    // 65.5 + 90 = 155.5, so its left edge, 87.5 further left, falls at 68, just clear of the
    // portrait; sequence 2 follows at 335.5.
    auto& tile = strip.content().add<Group>().at(kLead + (product.sequence - 0.5) * kSlotWidth, kStripHeight / 2);
    addTile(tile.named(product.itemId), product, offerDaysLeft);
  }
}

void IapView::addTile(Group& tile, const ShopProduct& product, int offerDaysLeft) {
  tile.add<Image>(sheet_[product.imgName]);
  tile.add<Image>(sheet_["empty_box"]).at(0, 46);
  addText(tile, productName(product, i18n_), primary(16).fitted(128)).at(0, 46);
  // A tile gets one badge at most: a saving comes first, and the days left show only on a product
  // that gives no diamonds while the offer runs.
  if (product.saving > 0) {
    addText(addBadge(tile), "-" + std::to_string(product.saving) + "%", secondary(16).fitted(kBadgeTextWidth));
  } else if (!product.diamonds() && offerDaysLeft > 0) {
    offerBadge_ = addBadge(tile);
    addOfferText(*offerBadge_, offerDaysLeft);
  }
  auto& buyBtn = addBuyButton(tile, product).at(0, 81);
  setJellyBounce(buyBtn);
  if (product.value == kPremiumPack) wasabiBtn_ = buyBtn;
  // The whole tile takes the tap, and its buy button gets no handler of its own here. The product
  // is copied, since the range need not outlive this call.
  tile.onTap([this, product] { tileTapped.emit(product); });
}

Group& IapView::addBadge(Group& tile) const {
  auto& badge = tile.add<Group>().at(62, -82).rotated(15);
  badge.add<Image>(sheet_["badge"]);
  return badge;
}

void IapView::addOfferText(Group& badge, int daysLeft) const {
  // The Japanese text holds the number within one line; elsewhere a large number stands above a
  // small caption.
  if (edition_ == Edition::Japan) {
    addText(badge, i18n_("lastndays", daysLeft), primary(12).fitted(kBadgeTextWidth));
    return;
  }
  addText(badge, std::to_string(daysLeft), secondary(22)).at(0, -8);
  addText(badge, i18n_("nmoredays"), primary(9).fitted(kBadgeTextWidth - 4)).at(0, 9);
}

Button& IapView::addBuyButton(Group& parent, const IapRecord& product) const {
  return addButton(parent, gameUi_, "btn_square_short_on", "btn_square_short_off", priceLabel(product, edition_));
}

void IapView::refreshWasabipack() {
  // The range may have held no premium pack, and then there is no button to relabel.
  if (wasabiBtn_) wasabiBtn_->label()->setText(i18n_("restore"));
  offerBadge_.remove();
}

void IapView::showWasabiPopUp(const IapRecord& pack) {
  const engine::Screen& screen = stage().screen;
  wasabiGroup_ = add<Group>();
  addDimLayer(*wasabiGroup_, 0.59);
  auto& board = wasabiGroup_->add<Group>().at(screen.center());
  wasabiBoard_ = board;
  const auto& box = board.add<Image>(kFriendsBoard);
  addBoardTitle(board, i18n_("wasabipack"), 230).at(0, -80);
  board.add<Image>(sheet_["wasabi"]).at(-76, 0);
  // Four rows 26 apart stand at -39, -13, 13 and 39, evenly about the board's middle; another perk
  // would need a new start.
  double y = -39;
  for (const char* perk : kPerks) {
    addText(board, ">", secondary(13, Color::gray(0.55))).at(3, y);
    addText(board, i18n_(perk), primary(14, kInk).fitted(120)).anchored(anchor::left).at(13, y);
    y += 26;
  }
  addBuyButton(board, pack).scaled(1.2).at(0, 78).named("wasabiBuyBtn").onTap([this, pack] {
    popUpBuyTapped.emit(pack);
  });
  addCloseButton(board, box).onTap([this] { popUpCloseTapped.emit(); });
  // The board already stands at its place and drops in from two screen widths above: with y at 160
  // and a width of 480 it starts at -800.
  board.tweenFrom({.y = board.y - 2 * screen.width, .ease = Ease::outBack});
}

void IapView::hideWasabiPopUp() {
  // Taking the reference out first makes a second call return at once, and frees the member for a
  // new popup while the old one is still leaving.
  const auto leaving = std::exchange(wasabiGroup_, {});
  if (!leaving) return;
  const engine::Screen& screen = stage().screen;
  // Covers the visible screen until the popup is gone, so that its buttons cannot be tapped on the
  // way out.
  leaving->addHitArea(screen.visibleSize(), screen.center()).swallowInput();
  // The callback holds its own reference to the leaving group, so it removes that one even if
  // wasabiGroup_ has been filled again.
  wasabiBoard_->tweenTo(
      {.y = screen.center().y - 2 * screen.width, .ease = Ease::inBack, .onComplete = [leaving] { leaving.remove(); }});
}

}  // namespace game
