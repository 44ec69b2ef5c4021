// The play screen's popups and messages. Each removes itself when it has played.

#include <algorithm>

#include "engine/Stage.h"
#include "game/i18n/I18n.h"
#include "game/rules/Format.h"
#include "game/scenes/play/view/GamePlayView.h"
#include "game/ui/Controls.h"
#include "game/ui/Ui.h"

namespace game {
namespace {

constexpr engine::Gradient kComboOrange{rgb(255, 230, 120), rgb(255, 140, 20)};

/// Banners cross the ceiling beam, over the counters but clear of the payments that rise over the customers' heads, of
/// the orders beside them and of the containers on the table; they stop short of the pause button.
constexpr double kBannerY = 21;
constexpr double kBannerScale = 0.8;
constexpr double kPauseRoom = 52;

std::function<void()> removal(DisplayObject& object) {
  return [&object] { object.remove(); };
}

/// Moves a popup sideways until it stands clear of the screen's edges, with room for its outline.
void keepOnScreen(DisplayObject& popup, double width) {
  constexpr double kMargin = 8;
  const engine::Screen& screen = popup.stage().screen;
  const double half = width / 2 + kMargin;
  popup.x = std::max(screen.left() + half, std::min(popup.x, screen.right() - half));
}

Style headline(const engine::Screen& screen, double size, Fill fill) {
  return primary(size, fill).outlined(2, kInk).shadowed().fitted(screen.width - 50);
}

/// A message on a cloth banner tied at both ends, which keeps it legible over a richly decorated wall. It stands in
/// its lane, centred on the screen, when slid to its middle.
Group& addBanner(Group& parent, std::string text, const Style& style) {
  constexpr double kSideRoom = 14, kEndWidth = 46, kEndOverlap = 3;
  const engine::Screen& screen = parent.stage().screen;
  const ImageSheet sheet = parent.stage().assets.sheet("game/game_ui_2");
  auto& banner = parent.add<Group>().named("banner").scaled(kBannerScale).at(screen.width / 2, kBannerY);
  auto& cloth = banner.add<Image>(sheet["banner_cloth"]);
  // The tied ends as well as the letters stay between the pause buttons' places on either side.
  const double room = (screen.width - 2 * kPauseRoom) / kBannerScale - 2 * (kSideRoom + kEndWidth - kEndOverlap);
  auto& letters =
      addText(banner, std::move(text), style.fitted(style.maxWidth > 0 ? std::min(style.maxWidth, room) : room));
  const double half = letters.width() / 2 + kSideRoom;
  cloth.setSize({2 * half, cloth.height()});
  for (const double side : {-1.0, 1.0}) {
    banner.add<Image>(sheet["banner_end"]).at(side * (half + kEndWidth / 2 - kEndOverlap), 0).scaled(-side, 1);
  }
  letters.toFront();
  return banner;
}

}  // namespace

void GamePlayView::animateCustomerPayment(int pay, int tip, double x) {
  std::string text = "+ G$" + format_num(pay);
  if (tip != 0) text += "\n" + i18n_("tips") + " G$" + format_num(tip);
  // Narrow enough to stay over the customer who pays, even at the first seat of a small screen.
  auto& popup = addText(*this, text, secondary(14, GOLDCOLOR).outlined(1.5, kInk).embossed());
  popup.at(x, 160).named("payment").runThroughPauses();
  keepOnScreen(popup, popup.width());
  if (slidingText_) slidingText_->toFront();
  popup.tweenTo({.y = popup.y - 100, .time = 1300ms});
  popup.tweenTo({.alpha = 0, .time = 300ms, .delay = 1800ms, .onComplete = removal(popup)});
}

void GamePlayView::showComboText(int combo, Vec2 position) {
  auto& popup = add<Group>().at(position).movedBy(0, -14);
  popup.runThroughPauses();
  ui_.particles.renderComboFlare(popup);

  auto& count = addText(popup, std::to_string(combo), secondary(28, kComboOrange).outlined(2, kInk).embossed());
  count.tweenFrom({.y = 20, .alpha = 0, .time = 200ms, .delay = 200ms});
  // The number leaves together with its badge.
  count.tweenTo({.y = -30, .alpha = 0, .time = 200ms, .delay = 2200ms, .onComplete = removal(popup)});

  auto& badge = popup.add<Image>(tableItem_["combo"]).at(0, 25);
  keepOnScreen(popup, badge.width());
  badge.tweenFrom({.scale = 0.1, .delay = 200ms, .ease = Ease::outElastic});
  badge.tweenTo({.scale = 0.1, .time = 200ms, .delay = 2200ms, .onComplete = removal(badge)});
}

void GamePlayView::showComboBreakText(Vec2 position) {
  constexpr double kStampedScale = 0.3;
  auto& stamp = addText(*this, i18n_("combobreak"), secondary(60, TITLECOLOR).outlined(6, kWhite));
  stamp.runThroughPauses();
  // Its outline and its tilt reach a few units beyond the letters.
  keepOnScreen(stamp.at(position).rotated(-10), stamp.width() * kStampedScale + 10);
  stamp.tweenTo({.scale = kStampedScale, .time = 100ms});
  stamp.tweenTo({.alpha = 0, .delay = 900ms, .onComplete = removal(stamp)});
}

void GamePlayView::showBossWarning() {
  const engine::Screen& screen = stage().screen;
  const Style style = secondary(30, GOLDCOLOR).outlined(2, kInk).fitted(screen.width - 50);
  auto& warning = addBanner(*this, i18n_("incomingboss"), style);
  warning.runThroughPauses();
  slidingText_ = warning;
  warning.tweenTo({.alpha = 0.5});
  warning.tweenTo({.alpha = 1, .delay = 500ms});
  warning.tweenTo({.alpha = 0.5, .delay = 1000ms});
  warning.tweenTo({.alpha = 1, .delay = 1500ms, .onComplete = removal(warning)});
}

void GamePlayView::showSlidingText(std::string_view message, Action then) {
  // An interruption's message slides through the pause that it brings.
  slide(i18n_.has(message) ? i18n_(message) : std::string(message), std::move(then), true);
}

void GamePlayView::slide(std::string text, Action then, bool isThroughPauses) {
  const engine::Screen& screen = stage().screen;
  auto& message = addBanner(*this, std::move(text), headline(screen, 30, GOLDWHITEGRAD));
  if (isThroughPauses) message.runThroughPauses();
  slidingText_ = message.at(screen.left() - message.width() / 2, message.y);
  // It passes behind the pause button on its way out.
  if (pauseBtn) pauseBtn->toFront();
  message.tweenTo({.x = screen.width / 2, .ease = Ease::outExpo});
  message.tweenTo({.x = screen.right() + message.width() / 2,
                   .delay = 1500ms,
                   .ease = Ease::inExpo,
                   .onComplete = [&message, then = std::move(then)] {
                     message.remove();
                     if (then) then();
                   }});
}

void GamePlayView::showNormalBossMessage(int orders, Action startOrder) {
  introduceBoss({i18n_("makencombo", orders)}, std::move(startOrder));
}

void GamePlayView::showWeeklyBossMessage(int orders, Action startOrder) {
  introduceBoss({i18n_("servensushiintime", orders)}, std::move(startOrder));
}

void GamePlayView::showSpecialBossMessage(int orders, Action startOrder) {
  introduceBoss({i18n_("servensushiintime", orders), i18n_("makencombo", orders)}, std::move(startOrder));
}

void GamePlayView::introduceBoss(std::vector<std::string> messages, Action onGo) {
  if (messages.empty()) return showGo(std::move(onGo));
  // It stands still with the day, so that no fight begins behind a dialog.
  slide(
      messages.front(),
      [this, rest = std::vector(messages.begin() + 1, messages.end()), onGo] { introduceBoss(rest, onGo); }, false);
}

void GamePlayView::showGo(Action onGrown) {
  const engine::Screen& screen = stage().screen;
  auto& go = addText(*this, i18n_("go"), headline(screen, 50, GOLDWHITEGRAD)).at(screen.width / 2, 100);
  go.tweenFrom({.scale = 0.01, .ease = Ease::outBack, .onComplete = [&go, onGrown] {
                  go.runThroughPauses();
                  go.tweenTo({.scale = 0.01, .alpha = 0, .ease = Ease::inBack, .onComplete = removal(go)});
                  onGrown();
                }});
}

}  // namespace game
