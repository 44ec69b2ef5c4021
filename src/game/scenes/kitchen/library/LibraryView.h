#pragma once

#include "game/db/Records.h"
#include "game/ui/Display.h"

namespace game {

class I18n;

/// A scrolling grid of dishes, in which those that have not been drawn are silhouettes.
class LibraryView : public engine::Fluent<LibraryView, Group> {
public:
  LibraryView(engine::Stage& stage, const I18n& i18n, std::vector<ItemRecord> allSushis);

  Ref<Button> backBtn;

  /// Only for a dish that has been drawn.
  engine::Signal<const ItemRecord&> sushiTapped;

private:
  void renderRow(Group& row, int index);

  std::vector<ItemRecord> allSushis_;
};

}  // namespace game
