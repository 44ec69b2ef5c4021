/*
 * Lays out the worktop in one row and keeps references to its parts for the play scene. The
 * constructor builds four groups at x = 0, the helper's column, the grid, the fixed column and the
 * board, and spread() then gives them their places across the visible screen. As they are built,
 * the groups fill `containers`, while sample crates go to `placeholders` instead. The tutorial is
 * told of the grid's containers, the rice, the seaweed, the dustbin and the board's mat during
 * construction, and of a dish when startDish() makes it.
 */
#include "game/scenes/play/table/SushiTableView.h"

#include <algorithm>

#include "game/db/Queries.h"
#include "game/rules/DishNaming.h"
#include "game/rules/Format.h"
#include "game/ui/Controls.h"
#include "game/ui/Tutorial.h"

namespace game {
namespace {

constexpr int kGridColumns = 4;
constexpr Vec2 kCell{52, 44};
constexpr int kHelperCells = 3;
constexpr double kNarrowestScreen = 480;

SushiTableView::Ingredients placeholderIngredients() {
  SushiTableView::Ingredients ingredients;
  for (const char* storeImg : {"squid_container", "kajiki_container", "salmon_container"}) {
    ingredients.push_back({{.quantity = 10, .storeImg = storeImg}});
  }
  return ingredients;
}

/// Centres groups across the screen, with a share of the room that they leave between each two.
void spread(std::initializer_list<Group*> groups, const engine::Screen& screen) {
  // What the groups leave free is shared out as one gap per group: a whole gap between neighbours
  // and half a gap at either edge. With 80 units free and four groups the gap is 20, and the
  // margins are 10.
  double room = screen.visibleWidth();
  for (const Group* group : groups) room -= group->boundsInParent().width();
  const double gap = room / groups.size();
  double left = screen.left() + gap / 2;
  for (Group* group : groups) {
    const Box bounds = group->boundsInParent();
    // A group's origin need not be its left edge, so it moves by the distance between the two
    // edges and is not simply set to `left`.
    group->x += left - bounds.left;
    left += bounds.width() + gap;
  }
}

}  // namespace

// `containers` follows the order of these calls, not the order on the screen: the helper's come
// first, then the grid's, then the rice and the seaweed.
SushiTableView::SushiTableView(engine::Stage& stage, Tutorial& tutorial, const Ingredients& inUseIngredients,
                               const Ingredients& helperIngredients, bool isFacebookLogin)
    : Fluent(stage), tutorial_(tutorial), sheet_(stage.assets.sheet(kTableItemSheet)) {
  const double middle = 0.75 * stage.screen.height + 12;
  auto& helperColumn = addHelperColumn(helperIngredients, isFacebookLogin).at(0, middle);
  auto& grid = addGrid(inUseIngredients).at(0, middle);
  auto& fixedColumn = addFixedColumn().at(0, middle);
  // Last, so that a dragged dish passes over everything else.
  board = add<ServingBoard>(stage.screen.visibleWidth() > kNarrowestScreen ? 1.2 : 1).at(0, middle - 10);
  board->runThroughPauses();
  tutorial.expose(board->scrollMat);

  // The order of this list is the order from left to right. The widths are measured here, so the
  // groups must already hold their contents.
  spread({&grid, &helperColumn, board.get(), &fixedColumn}, stage.screen);
  // This has to follow spread(), which puts the left edge in its place wherever the group stood
  // before and would undo an earlier nudge.
  helperColumn.x -= 4;
}

Group& SushiTableView::addGrid(const Ingredients& ingredients) {
  auto& grid = add<Group>();
  for (int index = 0; index < kMaxIngredientsInUse; ++index) {
    const int row = index / kGridColumns, column = index % kGridColumns;
    // Rows are centred on the middle one and each starts 4 units further left than the row above.
    // Index 6 is row 1, column 2, and so lies at (100, 0).
    auto& cell = grid.add<Group>().scaled(1.1).at(column * kCell.x - row * 4, (row - 1) * kCell.y);
    // Cells beyond the end of the list show an empty crate, which is a plain picture and does not
    // enter `containers`.
    if (index >= std::ssize(ingredients)) {
      cell.add<Image>(sheet_["container_cn"]);
      continue;
    }
    auto& container = cell.add<IngredientContainer>(ingredients[index], "container_cn");
    containers.emplace_back(container);
    tutorial_.expose(container);
  }
  return grid;
}

Group& SushiTableView::addHelperColumn(const Ingredients& ingredients, bool isFacebookLogin) {
  auto& column = add<Group>();
  column.add<Image>(sheet_["mat"]);
  // With no helper but a login, neither branch has anything to show and the mat stays bare.
  const bool isTeaser = ingredients.empty() && !isFacebookLogin;
  const Ingredients shown = isTeaser ? placeholderIngredients() : ingredients;
  for (int row = 0; row < std::min(kHelperCells, static_cast<int>(shown.size())); ++row) {
    auto& container = column.add<IngredientContainer>(shown[row], "container_empty");
    // The three rows lie at (3, -44), (0, -2) and (-3, 40). Samples are paler, and they are kept
    // apart so that a search through `containers` does not find them.
    container.at(3 - 3 * row, (row - 1) * (kCell.y - 2) - 2).withAlpha(isTeaser ? 0.7 : 1);
    (isTeaser ? placeholders : containers).emplace_back(container);
  }
  return column;
}

Group& SushiTableView::addFixedColumn() {
  // At full size the three are taller than the worktop.
  auto& column = add<Group>().scaled(0.86);
  auto& rice = column.add<IngredientContainer>(kRice).at(0, -55);
  auto& seaweed = column.add<IngredientContainer>(kSeaweed).at(5, 0);
  dustbin = column.add<Image>(sheet_["dustbin_can"]).at(10, 52).named("dustbin");
  containers.insert(containers.end(), {rice, seaweed});

  tutorial_.expose(rice);
  tutorial_.expose(seaweed);
  tutorial_.expose(dustbin);
  return column;
}

SushiOnGeta& SushiTableView::startDish() {
  SushiOnGeta& dish = board->startDish();
  tutorial_.expose(dish, tutorialRole::dish);
  return dish;
}

// The text rises by 30 units while a separate tween fades it from 800 ms on. The fade removes it
// at 1100 ms, so `text` must not be used after that.
void SushiTableView::generatePenaltyText(double amount, Vec2 position) {
  const Style style = secondary(20, rgb(112, 150, 179)).outlined(1.5);
  auto& text = addText(*this, "-G$ " + format_num(amount), style).at(position);
  text.runThroughPauses();
  text.tweenTo({.y = position.y - 30});
  text.tweenTo({.alpha = 0, .time = 300ms, .delay = 800ms, .onComplete = [&text] { text.remove(); }});
}

}  // namespace game
