/*
 * Lays the dishes out as a table of five to a row, filling a row when the table asks for its
 * index. A drawn dish passes its record on through sushiTapped; the others get no tap handler.
 */
#include "game/scenes/kitchen/library/LibraryView.h"

#include "engine/widgets/TableView.h"
#include "game/i18n/I18n.h"
#include "game/scenes/kitchen/TitleBar.h"
#include "game/ui/Controls.h"

namespace game {
namespace {

constexpr int kColumns = 5;
constexpr double kRowHeight = 80;
constexpr double kColumnWidth = 93;
constexpr Vec2 kDishSize{80, 60.4};

}  // namespace

LibraryView::LibraryView(engine::Stage& stage, const I18n& i18n, std::vector<ItemRecord> allSushis)
    : Fluent(stage), allSushis_(std::move(allSushis)) {
  const engine::Screen& screen = stage.screen;
  const ImageSheet sheet = stage.assets.sheet(kSenseiUiSheet);
  addTiledBackdrop(*this, sheet["medal_bg"]);
  // The rows scroll away behind the curtain's hem.
  const Box window{screen.left(), kTitleBarHeight - 6, screen.right(), screen.height};
  // Rounds up: 11 dishes give (11 + 4) / 5 = 3 rows, and an empty list gives 0.
  const int rows = (static_cast<int>(allSushis_.size()) + kColumns - 1) / kColumns;
  add<engine::TableView>(window, rows, kRowHeight, [this](Group& row, int index) { renderRow(row, index); });
  addTitleBar(*this, sheet, i18n("collection"), 25);
  backBtn = renderBackBtn(*this);
}

void LibraryView::renderRow(Group& row, int index) {
  // The last row may be short: with 11 dishes, row 2 stops after column 0.
  for (int column = 0; column < kColumns && index * kColumns + column < std::ssize(allSushis_); ++column) {
    const ItemRecord& dish = allSushis_[index * kColumns + column];
    // The integer half of 5 is 2, so column 2 stands in the middle and the outer ones 186 to
    // either side.
    const Vec2 place{stage().screen.visibleWidth() / 2 + (column - kColumns / 2) * kColumnWidth, kRowHeight / 2 + 5};
    row.add<Image>(stage().assets.sheet(kSenseiUiSheet)["library_stand"]).at(place);
    auto& picture = addDishPicture(row, dish.imgName).sized(kDishSize.x, kDishSize.y).at(place).named(dish.itemId);
    if (dish.unlocked) {
      // The handler keeps a reference into allSushis_, so that vector must not change while rows
      // exist.
      picture.onTap([this, &dish] { sushiTapped.emit(dish); });
    } else {
      // A faint shadow, through which the niche's warm paper still shows.
      picture.tinted(kBlack).withAlpha(0.3);
      addText(row, "?", primary(22, Color::hex(0xfff4dc)).outlined(2, kInk)).at(place);
    }
  }
}

}  // namespace game
