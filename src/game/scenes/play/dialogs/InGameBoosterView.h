#pragma once

#include <vector>

#include "game/datatables/Rows.h"
#include "game/ui/Display.h"

namespace game {

class I18n;

/// A row of booster cards between two bars. Everything flies in as it is built.
class InGameBoosterView : public engine::Fluent<InGameBoosterView, Group> {
public:
  InGameBoosterView(engine::Stage& stage, const I18n& i18n, const std::vector<Booster>& boosters);

  struct Card {
    Ref<Group> group;
    Ref<Button> purchaseBtn;
    engine::Timer rotateTimer;
  };

  /// One for each booster, which it is named after.
  std::vector<Card> cards;
  Ref<Button> startBtn;
  Ref<Text> coinCountText, diamondCountText;

  /// Behind a white flash, the chosen card is left alone in the middle.
  void renderBoosterSelected(std::size_t chosen);
  void hidePanel();

private:
  Card makeCard(const Booster& booster, std::string title);
  Text& addCounter(std::string_view icon, double x);

  ImageSheet boosterUi_;
  Ref<Group> topBar_, btmBar_, boosterGroup_;
  Ref<Text> title_;
};

}  // namespace game
