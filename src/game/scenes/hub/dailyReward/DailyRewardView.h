#pragma once

#include <vector>

#include "game/db/Records.h"
#include "game/ui/Display.h"

namespace game {

class I18n;

/// The stamp card and its little show: today's slot is stamped, a popup names the reward, a teaser counts the days to
/// the last one, and only then does the close button come in.
class DailyRewardView : public engine::Fluent<DailyRewardView, Group> {
public:
  /// `allRewards` are as they were before the claim of `day`, which counts from 1.
  DailyRewardView(engine::Stage& stage, const I18n& i18n, std::vector<DailyRewardRecord> allRewards, int day);

  Ref<Button> closeBtn;

private:
  void addBackdrop();
  void addTitle();
  void addStampStrip();
  Group& addSlot(Group& parent, const DailyRewardRecord& reward, std::string_view frame) const;
  Image& addStamp(Group& slot) const;
  void stampToday(Group& slot);
  void showReward();
  void showLastReward();

  int daysLeft() const { return static_cast<int>(allRewards_.size()) - day_; }

  /// The page is drawn for a phone, and is stretched on a taller screen.
  double onPage(double y) const;

  const I18n& i18n_;
  const engine::Screen& screen_;
  ImageSheet sheet_;
  std::vector<DailyRewardRecord> allRewards_;
  int day_;
};

}  // namespace game
