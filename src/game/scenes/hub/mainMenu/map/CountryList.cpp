/*
 * Lays the countries out as a row of cards and turns taps on them into countryTapped. The
 * carousel's focus signals set which button is large and moving, and the other methods find
 * buttons by number, name or id and change them in place. `buttons_` runs parallel to the cards,
 * so an index into it is a card number. While hiding, the row is locked and its buttons drop their
 * taps.
 */
#include "game/scenes/hub/mainMenu/map/CountryList.h"

#include <algorithm>

#include "engine/Stage.h"
#include "game/ui/Tutorial.h"

namespace game {
namespace {

// On a narrow screen the countries move closer and shrink a little, so that three fit between the menu's columns.
double pageWidthOn(const engine::Screen& screen) {
  return screen.visibleWidth() < 560 ? 148 : 170;
}

// Reaches 1 at a visible width of 544, as (272 - 64) / 208; at 480 it is 176 / 208, about 0.85.
double scaleOn(const engine::Screen& screen) {
  return std::min(1.0, (screen.visibleWidth() / 2 - 64) / 208);
}

// The whole list is scaled afterwards, so the width is divided by the scale first: 480 becomes
// about 567 and shrinks back to the full 480.
Box windowOn(const engine::Screen& screen) {
  return Box::around(screen.center() - Vec2{0, 10}, {screen.visibleWidth() / scaleOn(screen), 180});
}

bool hasReachedAllTargets(const Region& region) {
  return std::ranges::all_of(region.subRegions, [](const SubRegion& each) { return each.currentMax >= each.target; });
}

}  // namespace

CountryList::CountryList(engine::Stage& stage, const std::vector<Region>& regions, const ImageSheet& pictures,
                         Tutorial& tutorial)
    : Carousel(stage, windowOn(stage.screen), pageWidthOn(stage.screen), static_cast<int>(regions.size())) {
  scaled(scaleOn(stage.screen));
  for (const Region& region : regions) {
    auto& button = content().add<CountryButton>(region, pictures[region.refName]);
    button.at(centerOf(static_cast<int>(buttons_.size())), 100);
    button.onTap([this, &button] {
      if (!button.isHiding()) countryTapped.emit(button);
    });
    if (region.isUnlocked()) tutorial.expose(button, tutorialRole::country);
    buttons_.emplace_back(button);
  }
  focused.connect(*this, [this](int card) { buttons_[card]->setFocused(true); });
  unfocused.connect(*this, [this](int card) { buttons_[card]->setFocused(false); });
  slideToProgress(regions);
}

/// A locked country is shown first only when it is the next to be earned.
void CountryList::slideToProgress(const std::vector<Region>& regions) {
  for (int card = 1; card < std::ssize(regions); ++card) {
    if (regions[card].isUnlocked() || !hasReachedAllTargets(regions[card - 1])) return slideTo(card - 1);
  }
}

void CountryList::slideToCountry(int country) {
  for (int card = 0; card < std::ssize(buttons_); ++card) {
    if (buttons_[card]->region.country == country) slideTo(card);
  }
}

// Only the look changes here: `region` in the button is a const copy made at construction.
void CountryList::unlockCountry(int country) {
  slideToCountry(country);
  for (const auto& button : buttons_) {
    if (button->region.country == country) button->removeLock();
  }
}

void CountryList::unlockCountryByName(std::string_view refName) {
  for (const auto& button : buttons_) {
    if (button->region.refName == refName) return unlockCountry(button->region.country);
  }
}

void CountryList::setHiding(bool isHiding) {
  setLocked(isHiding);
  for (const auto& button : buttons_) button->setHiding(isHiding);
}

void CountryList::tryUpdateCountryLeaderboards(const CountryRankings& rankings, const ProfilePictures& pictures) {
  for (const auto& button : buttons_) {
    const auto ranking = rankings.find(button->region.regionId);
    // A country missing from the rankings keeps the photos it has, while one with an empty list
    // loses them.
    if (ranking != rankings.end()) button->drawCountryTopThree(ranking->second, pictures);
  }
}

}  // namespace game
