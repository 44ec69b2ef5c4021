#pragma once

#include "game/db/Records.h"
#include "game/ui/ProgressBar.h"

namespace game {

class GameClock;
class I18n;

/// One recipe: while it is being learned a countdown and a way to cut that short, and then its rank, price and level.
class LearnCard : public engine::Fluent<LearnCard, Group> {
public:
  LearnCard(engine::Stage& stage, const I18n& i18n, const GameClock& clock, const ItemRecord& item);

  engine::Signal<> speedUpTapped, countdownEnded;

  const ItemRecord& item() const { return item_; }

  /// Empty once the recipe is learned.
  const Ref<Button>& speedUpBtn() const { return speedUpBtn_; }

  /// Shows the recipe as learned, at that level.
  void showLearned(int level);

private:
  void showLearning();
  void showRemainingTime(ProgressBar& bar) const;

  const I18n& i18n_;
  const GameClock& clock_;
  ImageSheet sheet_;
  ItemRecord item_;
  Ref<Group> bottomBox_;
  Ref<Button> speedUpBtn_;
};

}  // namespace game
