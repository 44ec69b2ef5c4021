#include "game/scenes/hub/dailyReward/DailyRewardView.h"

#include <cmath>
#include <utility>

#include "engine/widgets/ScrollView.h"
#include "game/i18n/I18n.h"
#include "game/rules/Format.h"
#include "game/scenes/hub/dailyReward/DailyRewardModel.h"
#include "game/ui/Bounce.h"
#include "game/ui/Controls.h"

namespace game {
namespace {

constexpr double kSlotDistance = 120;
constexpr double kStripY = 158;
constexpr double kSubtitleY = 81;

/// The arrows stand at the ends of the runner, beside the window that the slots scroll in.
constexpr double kArrowRoom = 56;

/// Today's slot stands a little left of the window's middle, so that more of what is to come shows.
constexpr double kTodayShift = -10;
constexpr double kSlotHalfWidth = 50;

/// The popup's slot stands at the left end of its plate, which the lines share with it.
constexpr double kPopupSlotX = -125, kPopupLinesX = 14, kPopupLinesWidth = 165;
constexpr char kFinalDish[] = "rice_aburitoro";

Image& addIcon(Group& parent, const DailyRewardRecord& reward) {
  if (isFinalSushi(reward)) return addDishPicture(parent, kFinalDish).scaled(0.4);
  engine::Assets& assets = parent.stage().assets;
  return parent.add<Image>(isAdvertisement(reward) ? assets.sheet("mainMenu/mainMenu_buttons")[reward.reward + "_on"]
                                                   : assets.sheet(kMainMenuUiSheet)[reward.reward]);
}

/// Low enough to stay clear of the stamp.
void addCaption(Group& slot, std::string text) {
  addText(slot, std::move(text), secondary(12, kInk).fitted(80)).at(0, 34);
}

/// The window that the slots scroll in, narrowed on both sides where it would otherwise end on a sliver of a slot,
/// which reads as a stray line rather than as more to come. Narrowing both sides keeps today's slot in its place.
Box stripWindow(const Box& visible) {
  Box window{visible.left + kArrowRoom, visible.top, visible.right - kArrowRoom, visible.bottom};
  const double today = window.width() / 2 + kTodayShift;
  const double sliver = std::fmod(window.width() - today + kSlotHalfWidth, kSlotDistance);
  if (sliver < kSlotDistance / 4) {
    window.left += sliver;
    window.right -= sliver;
  }
  return window;
}

std::string amountOf(const DailyRewardRecord& reward) {
  return "x " + std::to_string(reward.value);
}

}  // namespace

DailyRewardView::DailyRewardView(engine::Stage& stage, const I18n& i18n, std::vector<DailyRewardRecord> allRewards,
                                 int day)
    : Fluent(stage),
      i18n_(i18n),
      screen_(stage.screen),
      sheet_(stage.assets.sheet("dailyReward/dailyReward_ui")),
      allRewards_(std::move(allRewards)),
      day_(day) {
  addBackdrop();
  addTitle();
  addStampStrip();
  add<Image>(sheet_["arrow"]).at(screen_.left() + kArrowRoom / 2, onPage(kStripY)).rotated(180);
  add<Image>(sheet_["arrow"]).at(screen_.right() - kArrowRoom / 2, onPage(kStripY));
  closeBtn =
      addButton(*this, stage.assets.sheet(kGameUiSheet), "btn_square_short_on", "btn_square_short_off", i18n("ok"))
          .at(screen_.right() + 120, 35)
          .named("closeBtn");
  after(1300ms, [this] { showReward(); });
}

double DailyRewardView::onPage(double y) const {
  return y * screen_.height / sheet_["bg"].size.y;
}

void DailyRewardView::addBackdrop() {
  addTileStrip(*this, sheet_["bg"]).at(0, screen_.center().y).scaled(1, onPage(1));
  addTileStrip(*this, sheet_["title_bar"]).at(0, sheet_["title_bar"].size.y / 2);
  addHitArea(screen_.visibleSize(), screen_.center()).swallowInput();
}

void DailyRewardView::addTitle() {
  const double middle = screen_.center().x;
  const auto& title = addText(*this, i18n_("dailyreward"), primary(25).embossed().fitted(230)).at(middle, 30);
  add<Image>(sheet_["logo"]).at(title.boundsInParent().left - 30, 30);
  addText(*this, i18n_("collectstamp"), primary(20, kInk).fitted(screen_.width - 40)).at(middle, onPage(kSubtitleY));
}

void DailyRewardView::addStampStrip() {
  const int dayCount = static_cast<int>(allRewards_.size());
  const Box window = stripWindow(screen_.visible());
  auto& strip =
      add<engine::ScrollView>(engine::ScrollOptions{.box = window,
                                                    .axis = engine::Axis::horizontal,
                                                    .scrollLength = window.width() + kSlotDistance * (dayCount - 1),
                                                    .hasMomentum = false});
  bool isNextNamed = false;
  for (int day = 1; day <= dayCount; ++day) {
    const DailyRewardRecord& reward = allRewards_[day - 1];
    auto& slot = addSlot(strip.content(), reward, reward.reward == "diamond" ? "special" : "normal")
                     .at(window.width() / 2 + kTodayShift + kSlotDistance * (day - 1), onPage(kStripY) - window.top)
                     .named(reward.rewardId);
    if (reward.claimed) {
      addStamp(slot);
    } else if (day == day_) {
      stampToday(slot);
    } else if (!std::exchange(isNextNamed, true)) {
      addCaption(slot, i18n_("nextstamp"));
    }
  }
  strip.scrollToPosition(-kSlotDistance * (day_ - 1), 0ms);
}

Group& DailyRewardView::addSlot(Group& parent, const DailyRewardRecord& reward, std::string_view frame) const {
  auto& slot = parent.add<Group>();
  slot.add<Image>(sheet_[frame]);
  addIcon(slot, reward).at(0, -15);
  return slot;
}

Image& DailyRewardView::addStamp(Group& slot) const {
  return slot.add<Image>(sheet_["stamp"]).at(10, 3).scaled(0.85).rotated(15);
}

void DailyRewardView::stampToday(Group& slot) {
  addCaption(slot, i18n_("todaystamp"));
  slot.after(800ms, [this, &slot] {
    // The stamp comes down from high above, across the neighbouring slots.
    slot.toFront();
    addStamp(slot).tweenFrom({.scale = 6, .time = 200ms, .ease = Ease::inQuad});
  });
}

void DailyRewardView::showReward() {
  const DailyRewardRecord& reward = allRewards_[day_ - 1];
  auto& popup = add<Group>();
  addDimLayer(popup, 0.39);

  // Beside its slot rather than under it, so that the popup lies on the runner and leaves the subtitle whole.
  auto& board = popup.add<Group>().at(screen_.center().x - kPopupSlotX / 4, onPage(kStripY));
  board.add<Image>(sheet_["final"]);
  addSlot(board, reward, "normal").at(kPopupSlotX, 0);
  addText(board, i18n_("dayn", day_), primary(15, BROWNCOLOR).fitted(kPopupLinesWidth)).at(kPopupLinesX, -12);
  const std::string line = isFinalSushi(reward) ? i18n_("aburitoro") + " " + amountOf(reward)
                                                : i18n_("reward" + reward.reward, format_num(reward.value));
  addText(board, line, primary(20, kInk).fitted(kPopupLinesWidth)).at(kPopupLinesX, 13);

  auto& okBtn = addButton(popup, stage().assets.sheet(kGameUiSheet), "btn_on", "btn_off", i18n_("ok"))
                    .at(screen_.center().x, screen_.height - 80)
                    .named("okBtn");
  setJellyBounce(okBtn, 0.03);
  okBtn.onTap([this, &popup] {
    popup.remove();
    if (daysLeft() > 0) showLastReward();
    closeBtn->tweenTo({.x = screen_.right() - 60, .delay = 1000ms});
  });
}

void DailyRewardView::showLastReward() {
  // It has to fit between the runner and the HUD.
  auto& teaser = add<Group>().at(screen_.width - 110, screen_.height - 76).scaled(0.82);
  teaser.add<Image>(sheet_["final"]);
  addText(teaser, i18n_("ndaymoreaburitoro", daysLeft()), primary(15, kInk).fitted(168)).at(17, -16);
  addText(teaser, amountOf(allRewards_.back()), secondary(25, TITLECOLOR).fitted(150)).at(17, 11);
  setBouncy(addDishPicture(teaser, kFinalDish).sized(100, 76).at(-120, 0), 0.05);
  teaser.tweenFrom({.x = teaser.x + screen_.visibleWidth() + 100, .ease = Ease::outElastic});
}

}  // namespace game
