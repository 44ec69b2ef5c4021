#pragma once

#include "engine/widgets/ScrollView.h"
#include "game/datatables/Rows.h"
#include "game/ui/MovingBackground.h"

namespace game {

class I18n;

/// The store's scroll, with its tabs above, switches at its side and a strip of cards on it.
class StoreView : public engine::Fluent<StoreView, Group> {
public:
  StoreView(engine::Stage& stage, const I18n& i18n);

  Ref<Button> scrollBtn, fridgeBtn, decorationBtn, diamondBtn, closeBtn;
  Ref<MovingBackground> movingBg;

  /// A side switch asks for its cards; the strip has been emptied for them. For recipes, true asks for the learned.
  engine::Signal<bool> recipesChosen;
  engine::Signal<DecoType> decorationsChosen;
  engine::Signal<> goGachaTapped;

  /// These put up a tab's side switches, and choose the first.
  void renderScroll();
  void renderDecoration();

  /// Appends a card to the strip.
  template <class Card, class... Arguments>
  Card& addCard(Arguments&&... arguments) {
    const Vec2 place = nextPlace();
    return strip_->content().add<Card>(i18n_, std::forward<Arguments>(arguments)...).at(place);
  }

  /// Whether the middle of a card is inside the strip's window.
  bool isInSight(const DisplayObject& card) const;

  /// Stands in for the cards when no recipe is being learned.
  void showGachaPrompt();

private:
  struct Switch {
    const char* icon;
    std::function<void()> choose;
  };

  void buildTabs(Group& shelf);
  void unroll(Group& scroll);
  void renderSwitches(const Button& tab, std::string_view selectedFrame, double distance,
                      std::initializer_list<Switch> switches);
  void renewStrip();
  Vec2 nextPlace() const;

  const I18n& i18n_;
  ImageSheet sheet_;
  Ref<Group> paper_, sideGroup_;
  Ref<Image> tabShine_;
  Ref<engine::ScrollView> strip_;
};

}  // namespace game
