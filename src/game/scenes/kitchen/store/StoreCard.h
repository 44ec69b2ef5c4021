#pragma once

#include "game/db/Records.h"
#include "game/ui/Display.h"

namespace game {

class I18n;

/// One grade of a decoration, or a mascot: what it is and does, and its price or what can be done with it once bought.
class StoreCard : public engine::Fluent<StoreCard, Group> {
public:
  StoreCard(engine::Stage& stage, const I18n& i18n, const DecorationRecord& item, std::string countryName,
            bool countryUnlocked);

  const std::string countryName;
  const bool countryUnlocked;

  /// The button that a bought mascot has in place of its price.
  engine::Signal<> useTapped;

  const DecorationRecord& item() const { return item_; }

  /// Shows another grade of the same country, or the same one after a change.
  void refreshCard(const DecorationRecord& item);

private:
  void addEffectLine();
  void addPrice();

  const I18n& i18n_;
  ImageSheet sheet_;
  DecorationRecord item_;
  Ref<Group> face_;
};

}  // namespace game
