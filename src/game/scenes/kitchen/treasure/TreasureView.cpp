/*
 * Draws the medal screen: a column of country pictures on the left, a slider of treasure pages
 * beside it and a text band along the bottom. Choosing a country rebuilds the slider through
 * `selectCountry`, and `renderPage` and `renderBoxes` fill its pages. Taps on a treasure or a
 * stage, and slides between pages, only change the text in the band. The handlers refer straight
 * into `treasures_`, which must therefore keep its elements in place for as long as the view
 * lives.
 */
#include "game/scenes/kitchen/treasure/TreasureView.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/widgets/ScrollView.h"
#include "game/i18n/I18n.h"
#include "game/scenes/kitchen/TitleBar.h"
#include "game/ui/Controls.h"

namespace game {
namespace {

constexpr double kColumnWidth = 88;
constexpr double kBandHeight = 30;
constexpr int kBoxesPerRow = 6;
constexpr double kBoxDistance = 60;
// In order of grade, so that grade 1 finds bronze at index 0 and grade 3 finds gold at index 2.
constexpr std::string_view kMedals[] = {"bronze_medal", "silver_medal", "gold_medal"};

}  // namespace

TreasureView::TreasureView(engine::Stage& stage, const I18n& i18n, Edition edition,
                           std::vector<CountryMedals> treasures)
    : Fluent(stage), i18n_(i18n), sheet_(stage.assets.sheet(kSenseiUiSheet)), treasures_(std::move(treasures)) {
  const engine::Screen& screen = stage.screen;
  addTiledBackdrop(*this, sheet_["medal_bg"]);
  pages_ = add<Group>();
  renderCountries(edition);
  addTitleBar(*this, sheet_, i18n("medal"), 25);
  backBtn = renderBackBtn(*this);
  auto& band = add<Group>().at(screen.center().x, screen.height - kBandHeight / 2);
  band.add<Image>(sheet_["medal_band"]).setSize({screen.visibleWidth(), kBandHeight});
  descText_ = addText(band, "", primary(12, Color::hex(0xfff4dc)).fitted(screen.width - 20)).at(0, 1.5);
  // Comes last, since it fills `pages_`, dims the pictures and writes to `descText_`, which must
  // all exist by then.
  if (!treasures_.empty()) selectCountry(0);
}

void TreasureView::renderCountries(Edition edition) {
  const engine::Screen& screen = stage().screen;
  const Box column{screen.left(), kTitleBarHeight, screen.left() + kColumnWidth, screen.height - kBandHeight};
  // The pages slide away beneath it.
  add<Rectangle>(Vec2{kColumnWidth, screen.height}, Color::hex(0xe2b877)).at(column.center()).swallowInput();
  add<Rectangle>(Vec2{2, screen.height}, kInk).at(column.right, column.center().y);

  const ImageSheet sheet = stage().assets.sheet(countrySheetOf(edition));
  auto& list = add<engine::ScrollView>(engine::ScrollOptions{.box = column}).content();
  for (std::size_t index = 0; index < treasures_.size(); ++index) {
    auto& picture =
        list.add<Image>(sheet[treasures_[index].refName]).scaled(0.4).at(Vec2{kColumnWidth / 2, 40 + 50 * index});
    picture.onTap([this, index] { selectCountry(index); });
    countryPictures_.emplace_back(picture);
  }
}

void TreasureView::selectCountry(std::size_t index) {
  for (const auto& picture : countryPictures_) picture->alpha = 0.5;
  countryPictures_[index]->alpha = 1;

  const auto& list = treasures_[index].list;
  pages_->removeChildren();
  auto& slider = pages_->add<Slider>(
      SliderOptions{.itemCount = static_cast<int>(list.size()),
                    .width = stage().screen.visibleWidth(),
                    .renderFunction = [this, &list](Group& page, int first, int) { renderPage(page, list[first]); },
                    .dotsAt = Vec2{pageCenter(), stage().screen.center().y + 124}});
  // The slider reports pages from 1, while the list counts from 0.
  slider.slideStarted.connect(slider, [this, &list](int page) { describe(list[page - 1].treasure); });
  // The band may still show the last country's text, so the first treasure replaces it, or nothing
  // if there is none.
  list.empty() ? descText_->setText("") : describe(list.front().treasure);
}

void TreasureView::renderPage(Group& page, const TreasureGroup& group) {
  const engine::Screen& screen = stage().screen;
  const double middle = screen.center().y;
  page.addHitArea(screen.visibleSize(), screen.center());
  auto& picture = page.add<Image>(stage().assets.sheet("mainMenu/mainMenu_treasures")[group.treasure.imgName]);
  picture.anchored(anchor::bottom).at(pageCenter(), middle - 32).onTap([this, &group] { describe(group.treasure); });
  addText(page, i18n_(group.treasure.name), primary(20, kInk).fitted(340)).at(pageCenter(), middle - 19);
  addText(page, fmt::format("{}{:g}%", i18n_("completion"), group.completion()),
          primary(20, BROWNCOLOR).embossed().fitted(screen.right() - pageCenter() - 72))
      .anchored(anchor::right)
      .at(screen.right() - 8, 76);
  renderBoxes(page.add<Group>().at(pageCenter(), middle - 5), group.stages);
}

/// The grid hangs from its origin, and shrinks when it has more than two rows.
void TreasureView::renderBoxes(Group& grid, const std::vector<RegionRecord>& stages) {
  // Eight stages make 6 columns and (8 + 5) / 6 = 2 rows at full size; thirteen make 3 rows,
  // scaled to 2/3 so that they take the height of two. A single row moves down by 20.
  const int count = static_cast<int>(stages.size());
  const int columns = std::min(count, kBoxesPerRow);
  const int rows = (count + kBoxesPerRow - 1) / kBoxesPerRow;
  grid.scaled(std::min(1.0, 2.0 / rows)).movedBy(0, rows == 1 ? 20 : 0);
  for (int place = 0; place < count; ++place) {
    const RegionRecord& stage = stages[place];
    auto& box = grid.add<Group>().named(stage.regionId);
    // Of eight boxes, the one at place 7 falls in column 1 of row 1: (1 - 2.5, 1 + 0.5) * 60 puts
    // it at (-90, 90). The integer division picks the row, while 2.0 keeps the half column that
    // centres the grid.
    box.at(Vec2{place % kBoxesPerRow - (columns - 1) / 2.0, place / kBoxesPerRow + 0.5} * kBoxDistance);
    box.add<Image>(sheet_["container"]).scaled(0.94);
    // The cap gives a grade above 3 the gold medal instead of reading past the end of `kMedals`;
    // grade 0 adds no medal.
    if (const int grade = std::min<int>(stage.isTreasureCollected, std::ssize(kMedals)); grade > 0) {
      box.add<Image>(sheet_[kMedals[grade - 1]]).scaled(0.68);
    }
    if (stage.location) {
      auto& tag = box.add<Group>().at(0, 27);
      tag.add<Image>(sheet_["medal_tag"]);
      addText(tag, std::to_string(*stage.location), primary(10, Color::hex(0xfff4dc)).fitted(21)).at(0, 0.5);
    }
    box.onTap([this, &stage] { descText_->setText(i18n_.displayName(stage.regionId, stage.name)); });
  }
}

void TreasureView::describe(const Treasure& treasure) {
  descText_->setText(i18n_(nameOf(treasure.effect)));
}

/// The middle of what the column of countries leaves.
double TreasureView::pageCenter() const {
  // The column covers 88 at the left edge, so the middle of the rest lies 44 to the right of the
  // screen's.
  return stage().screen.center().x + kColumnWidth / 2;
}

}  // namespace game
