/*
 * Draws a country on the carousel: its picture, faded under a lock while it is closed, and a row
 * of up to three photos beneath. The base class calls startMoving and stopMoving as the focus
 * changes, and the rocking between them is a chain of tweens held in `shake_`. The row stays empty
 * until a ranking is handed in.
 */
#include "game/scenes/hub/mainMenu/map/CountryButton.h"

#include <algorithm>

#include "engine/Stage.h"
#include "game/scenes/ProfilePictures.h"
#include "game/ui/Controls.h"

namespace game {
namespace {

struct Place {
  const char* frame;
  double photoSize;
  double x;
};
constexpr Place kPodium[] = {{"gold_frame", 26, -29}, {"silver_frame", 21, 4}, {"bronze_frame", 21, 33}};

}  // namespace

CountryButton::CountryButton(engine::Stage& stage, const Region& region, const Frame& picture)
    : MapButton(stage, false),
      region(static_cast<const RegionRecord&>(region)),
      countrySprite_(add<Image>(picture).anchored(anchor::bottom).at(0, 20)),
      topThree_(add<Group>().at(0, 40)) {
  name = region.regionId;
  addHitArea({170, 200}).toBack();
  if (region.isUnlocked()) return;
  countrySprite_.alpha = 0.5;
  lock_ = add<Image>(stage.assets.sheet(kMainMenuUiSheet)["locked"]).at(0, 20 - picture.size.y / 2);
}

void CountryButton::removeLock() {
  countrySprite_.alpha = 1;
  lock_.remove();
}

void CountryButton::drawCountryTopThree(const std::vector<std::string>& ranking, const ProfilePictures& pictures) {
  topThree_.removeChildren();
  const std::size_t count = std::min(ranking.size(), std::size(kPodium));
  for (std::size_t rank = 0; rank < count; ++rank) {
    auto& place = topThree_.add<Group>().at(kPodium[rank].x, 0);
    pictures.add(place, ranking[rank], kPodium[rank].photoSize);
    place.add<Image>(stage().assets.sheet(kMainMenuUiSheet)[kPodium[rank].frame]);
  }
  // Centres what was drawn: a lone winner stands around x -29 and would otherwise hang to the left
  // of the picture.
  topThree_.x = -topThree_.localBounds().center().x;
}

void CountryButton::stopMoving() {
  shake_.cancel();
  countrySprite_.rotation = 0;
}

// Each swing of 600 ms ends by calling this with the opposite angle, so from -3 the picture rocks
// to 3 and back until `shake_` is cancelled.
void CountryButton::swingTo(double degrees) {
  shake_.cancel();
  shake_ = countrySprite_.tweenTo(
      {.rotation = degrees, .time = 600ms, .ease = Ease::outQuad, .onComplete = [=, this] { swingTo(-degrees); }});
}

}  // namespace game
