/*
 * Lays out one country's stages as cards, slides to the current one, and passes taps on a stage on
 * through stageTapped. Each stage that gains the focus also has its hit area exposed to the
 * tutorial. advanceFrom works on card numbers, so `buttons_` must keep the order of the country's
 * subRegions. Once dismiss has been called, taps are dropped until the list is gone.
 */
#include "game/scenes/hub/mainMenu/map/LocationList.h"

#include <algorithm>

#include "engine/Stage.h"
#include "game/ui/Tutorial.h"

namespace game {
namespace {

constexpr double kPageWidth = 180;

/// High enough for a stage's number above it and the friends below it.
Box windowOn(const engine::Screen& screen) {
  return Box::around(screen.center() - Vec2{0, 22}, {screen.visibleWidth(), 190});
}

}  // namespace

LocationList::LocationList(engine::Stage& stage, const I18n& i18n, const Region& country, Edition edition,
                           Tutorial& tutorial)
    : Carousel(stage, windowOn(stage.screen), kPageWidth, static_cast<int>(country.subRegions.size())),
      countryId(country.regionId) {
  for (const SubRegion& each : country.subRegions) {
    // The World edition has a picture for each stage, named by its refName; in any other edition
    // all stages share the one named after the edition.
    auto& button = content().add<LocationButton>(
        i18n, each, edition == Edition::World ? each.refName : std::string(nameOf(edition)));
    button.at(centerOf(static_cast<int>(buttons_.size())), 77);
    button.selectRegionRect().onTap([this, &button] {
      if (!button.isHiding()) stageTapped.emit(button);
    });
    buttons_.emplace_back(button);
  }
  // Both signals are connected before the slide below, so that focus changes it brings about reach
  // the buttons.
  unfocused.connect(*this, [this](int card) { buttons_[card]->setFocused(false); });
  focused.connect(*this, [this, &tutorial](int card) {
    buttons_[card]->setFocused(true);
    tutorial.expose(buttons_[card]->selectRegionRect(), tutorialRole::stage);
  });

  const auto current = std::ranges::find_if(country.subRegions, &SubRegion::isCurrent);
  if (current != country.subRegions.end()) slideTo(static_cast<int>(current - country.subRegions.begin()));

  // The second half of a double tap on the country must neither stop the slide nor pick a stage that is passing by.
  auto& shield = addHitArea(clip->size());
  shield.swallowInput();
  shield.after(400ms, [&shield] { shield.remove(); });
}

void LocationList::tryUpdateLocationMode(const Leaderboards& leaderboards, const ProfilePictures& pictures) {
  for (const auto& button : buttons_) {
    const auto entries = leaderboards.find(button->region().regionId);
    if (entries != leaderboards.end()) button->drawChallengers(entries->second, pictures);
  }
}

bool LocationList::advanceFrom(int card, const Region& country) {
  const int next = card + 1;
  // Both counts are checked, since the country passed in need not be the object the buttons were
  // built from. With five stages, card 4 is the last and gives false.
  if (next >= std::min(std::ssize(buttons_), std::ssize(country.subRegions))) return false;
  buttons_[card]->refresh(country.subRegions[card]);
  buttons_[next]->refresh(country.subRegions[next]);
  slideTo(next);
  return true;
}

void LocationList::dismiss() {
  setLocked(true);
  for (const auto& button : buttons_) button->setHiding(true);
  // The wait is as long as the shrinking tween, so the list goes when its buttons have faded.
  after(MapButton::kResizeTime, [this] { remove(); });
}

}  // namespace game
