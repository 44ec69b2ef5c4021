#pragma once

#include "game/online/Products.h"
#include "game/ui/Display.h"

namespace game {

/// The diamond shop's range of products, and the premium pack's popup over it.
class IapView : public engine::Fluent<IapView, Group> {
public:
  IapView(engine::Stage& stage, const I18n& i18n, Edition edition);

  /// The pack wears a badge while its offer has days left.
  void renderIAPButtons(const std::vector<ShopProduct>& range, int offerDaysLeft);

  /// Marks the pack's tile as owned.
  void refreshWasabipack();

  void showWasabiPopUp(const IapRecord& pack);
  void hideWasabiPopUp();
  bool hasPopUp() const { return static_cast<bool>(wasabiGroup_); }

  Ref<Button> restoreBtn, backBtn;
  engine::Signal<const IapRecord&> tileTapped, popUpBuyTapped;
  engine::Signal<> popUpCloseTapped;

private:
  void addTile(Group& tile, const ShopProduct& product, int offerDaysLeft);
  Group& addBadge(Group& tile) const;
  void addOfferText(Group& badge, int daysLeft) const;
  Button& addBuyButton(Group& parent, const IapRecord& product) const;

  const I18n& i18n_;
  Edition edition_;
  ImageSheet sheet_, gameUi_;
  Ref<Button> wasabiBtn_;
  Ref<Group> offerBadge_, wasabiGroup_, wasabiBoard_;
};

}  // namespace game
