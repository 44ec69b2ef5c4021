/*
 * Builds the day's screen from back to front and then changes its counters on request. The
 * constructor adds the shop, the table, the customers' group, the mascot and last the counters,
 * and this order decides what covers what. Later calls pass in a score or a time left, and the
 * view writes it to the matching bar. The combo and boss bars come and go during the day, so their
 * updates first check that the bar is there. The banner in `slidingText_` is shared with the
 * messages.
 */
#include "game/scenes/play/view/GamePlayView.h"

#include <cmath>

#include "engine/Stage.h"
#include "game/rules/Format.h"
#include "game/scenes/play/restaurant/InsideView.h"
#include "game/scenes/play/restaurant/OutsideView.h"
#include "game/ui/Controls.h"
#include "game/ui/Ui.h"

namespace game {
namespace {

/// The counters stand in one row on the ceiling beam, clear of the customers' heads.
constexpr double kHudY = 13;
constexpr double kBoxHeight = 15;

}  // namespace

// References to `i18n`, `ui` and `clock` must outlive the view, which goes on using the first two
// after construction.
GamePlayView::GamePlayView(engine::Stage& stage, const I18n& i18n, Ui& ui, const DayScenery& scenery,
                           engine::TimerManager& clock)
    : Fluent(stage),
      i18n_(i18n),
      ui_(ui),
      gameUi_(stage.assets.sheet(kGameUiSheet)),
      tableItem_(stage.assets.sheet(kTableItemSheet)) {
  runOn(clock);
  const engine::Screen& screen = stage.screen;
  const DecoMapper mapper(stage.assets, themeOf(scenery.edition, scenery.subRegion.refName));
  auto& shop = add<Group>().at(screen.center()).movedBy(0, 2).named("shop");
  // The restaurant lives on around a paused day.
  shop.runThroughPauses();
  shop.add<OutsideView>(mapper, ui.particles.service, scenery.seed);
  renderShop(shop, mapper, scenery.decorations, ui.particles.service);
  add<Image>("assets/images/game/table/table.png")
      .sized(681, screen.height / 2)
      .anchored(anchor::bottom)
      .at(screen.width / 2, screen.height);
  // Starts empty. Customers added to it later still stand behind the mascot and the counters,
  // because the group keeps its place in the order.
  customerGroup = add<Group>();
  if (scenery.mascot) addMascot(mapper, scenery.mascot->storeImg);

  pauseBtn =
      addButton(*this, gameUi_, "btn_pause_off", "btn_pause_on").at(screen.right() - 26, kHudY).named("pauseBtn");
  addTargetBar(scenery.requiredScore);
  addClock(scenery.totalOperationTime);
  // Both counters stay blank until their texts are set from outside. The first box ends 86 units
  // from the left edge and the second begins at 102, which leaves 16 for the diamond that
  // overhangs its box.
  bankText = addCounter("coin_icon", screen.left() + 14, 72).named("bankText");
  diamondText = addCounter("diamond", screen.left() + 102, 52).named("diamondText");
}

// The number after the last underscore is cut off, so that "cat_01" becomes "cat_", the stem from
// which the mapper finds the four frames. The name must contain an underscore: without one, npos +
// 1 wraps to 0 and the whole name is erased.
void GamePlayView::addMascot(const DecoMapper& mapper, std::string storeImg) {
  // The store shows the first of its four frames.
  storeImg.erase(storeImg.rfind('_') + 1);
  auto& mascot = add<Sprite>(std::vector<engine::Sequence>{{"seqData", mapper.series(storeImg, 4), 600ms}});
  // Like the shop, the mascot keeps moving while the day is paused.
  mascot.runThroughPauses();
  mascot.anchored(anchor::bottom)
      .at(stage().screen.right() - 30, stage().screen.height / 2 + 20)
      .scaled(0.7)
      .named("mascot")
      .play();
}

void GamePlayView::addTargetBar(double goal) {
  dailyTargetBar = add<ProgressBar>(BarOptions{.width = 145,
                                               .height = 10,
                                               .goal = goal,
                                               .baseImg = gameUi_["target_base"],
                                               .fillImg = gameUi_["target_progress"],
                                               .frameImg = gameUi_["target_window"],
                                               .mask = "assets/images/game/mask/target_mask.png",
                                               .textStyle = secondary(12).outlined(1, kInk).fitted(135)})
                       .at(stage().screen.width / 2, kHudY)
                       .named("dailyTargetBar");
  // Writes "0/" and the goal before any score arrives. It reads the goal back from the bar, so the
  // bar must exist by now.
  writeScore(0);
  ui_.tutorial.expose(dailyTargetBar);
}

void GamePlayView::showScore(double score) {
  // The bar gets the exact score, while the text rounds it down: 119.9 reads as 119, so the label
  // does not show the goal as reached too early.
  dailyTargetBar->setBarValue(score);
  writeScore(score);
}

void GamePlayView::writeScore(double score) {
  dailyTargetBar->setText(format_num(std::floor(score)) + "/" + format_num(dailyTargetBar->getGoalValue()));
}

void GamePlayView::addClock(int seconds) {
  auto& clock = add<Group>().at(stage().screen.right() - 84, kHudY);
  auto& box = clock.add<Image>(gameUi_["amount_bar"]).sized(62, kBoxHeight).named("clockBox");
  clock.add<Image>(stage().assets.sheet("game/game_ui_2")["clock"]).at(-29, 0).scaled(0.22);
  countDownTimer = clock.add<CountDownTimer>(seconds).at(6, 0).named("countDownTimer");
  ui_.tutorial.expose(box);
}

// `left` is the box's left edge, on which the icon sits. At width 72 the text is centred on 40 and
// at most 54 wide, so it spans 13 to 67 and keeps clear of the icon.
Text& GamePlayView::addCounter(std::string_view icon, double left, double width) {
  auto& counter = add<Group>().at(left, kHudY);
  counter.add<Image>(gameUi_["amount_bar"]).sized(width, kBoxHeight).anchored(anchor::left);
  counter.add<Image>(gameUi_[icon]);
  return addText(counter, "", secondary(10, BROWNCOLOR).fitted(width - 18)).at(width / 2 + 4, 0);
}

void GamePlayView::showCoolDownBar(Millis goal, Vec2 position) {
  // Removing the old bar first means that `comboBar` refers to the one bar on the screen. The new
  // bar is a new object, so the tutorial has to be told of it again.
  removeComboBar();
  comboBar = add<DrainingBar>(goal).at(position).named("comboBar");
  ui_.tutorial.expose(comboBar);
}

void GamePlayView::showCoolDown(Millis left) {
  // A time that arrives after the bar has been removed is ignored.
  if (comboBar) comboBar->show(left);
}

void GamePlayView::drawSpecialBossBar(Millis goal) {
  removeSpecialBossTimerBar();
  // The bar is built at the pictures' own size and then stretched as a whole to 380 by 13. A base
  // of 190 by 26 would be scaled by 2 and 0.5.
  const Frame base = gameUi_["countdown_bar"], fill = gameUi_["countdown_power"];
  specialBossTimerBar = add<DrainingBar>(goal, BarOptions{.width = fill.size.x, .baseImg = base, .fillImg = fill})
                            .at(stage().screen.width / 2, 32)
                            .scaled(380 / base.size.x, 13 / base.size.y)
                            .named("specialBossTimerBar");
  // The warning of the boss stays in front of the bar that his fight will drain.
  if (slidingText_) slidingText_->toFront();
}

void GamePlayView::showBossTimeLeft(Millis left) {
  if (specialBossTimerBar) specialBossTimerBar->show(left);
}

}  // namespace game
