/*
 * Draws one stage and keeps its state in a copy of the SubRegion. refresh clears and rebuilds
 * everything in `look_`, while the friends' photos live in a group of their own that
 * drawChallengers fills and a tap fans out or stacks again. Two hit areas share the button: the
 * upper one is handed out through selectRegionRect for others to listen to, the lower one is
 * handled here. The ring turns while the stage has the focus.
 */
#include "game/scenes/hub/mainMenu/map/LocationButton.h"

#include <algorithm>

#include "engine/Stage.h"
#include "game/i18n/I18n.h"
#include "game/rules/Scoring.h"
#include "game/scenes/ProfilePictures.h"
#include "game/ui/Controls.h"

namespace game {
namespace {

constexpr double kPlateY = 52;
constexpr double kChallengersY = 88;
constexpr int kMaxChallengers = 4;
constexpr double kPhotoSpacing = 39;
constexpr Millis kTimePerDegree = 25ms;

double stackedX(int index) {
  return 2 * (index + 1);
}

}  // namespace

LocationButton::LocationButton(engine::Stage& stage, const I18n& i18n, const SubRegion& region, std::string picture)
    : MapButton(stage, region.isCurrent()),
      i18n_(i18n),
      picture_(std::move(picture)),
      look_(add<Group>()),
      selectRegionRect_(addHitArea({120, 120})),
      challengers_(add<Group>().at(0, kChallengersY)) {
  selectRegionRect_.name = region.regionId;
  auto& bottomPhotoRect = addHitArea({100, 30}, challengers_.position());
  bottomPhotoRect.onTap([this] { toggleChallengers(); });
  refresh(region);
  // The base class was told of the focus in its constructor, which only sets the size, so the ring
  // has to be started here.
  if (region.isCurrent()) startMoving();
  tweenFrom({.scale = 0.1, .alpha = 0, .time = kResizeTime});
}

void LocationButton::refresh(const SubRegion& region) {
  region_ = region;
  const ImageSheet sheet = stage().assets.sheet(kStagesSheet);
  look_.removeChildren();
  circle_ = look_.add<Image>(sheet[!region.isOpen ? "ring_lock" : region.beatBoss ? "ring_unlocked" : "ring_current"]);
  look_.add<Image>(sheet[region.isOpen ? picture_ : picture_ + "_off"]);
  newOutlineText(look_, std::to_string(region.location.value_or(0)), primary(18).outlined(2, kInk)).at(0, -60);
  drawPlate(sheet);
  if (region.isOpen && region.beatBoss) drawStars(sheet);
}

void LocationButton::drawPlate(const ImageSheet& sheet) {
  auto& plate = look_.add<Group>().at(0, kPlateY);
  plate.add<Image>(sheet[region_.isOpen ? "location_tag" : "location_lock"]);
  // Large enough to stay legible on the smaller buttons beside the one in front.
  newOutlineText(plate, i18n_.displayName(region_.regionId, region_.name), primary(13).outlined(1, kInk).fitted(104));
  auto& cost = plate.add<Group>().at(56, -20);
  cost.add<Image>(sheet["energy_requirement"]);
  addText(cost, std::to_string(region_.stamina), primary(13, kInk).fitted(17));
}

void LocationButton::drawStars(const ImageSheet& sheet) {
  // The five frames are the five places of a row, of which the stars take every other one around the middle.
  const int stars = calculateTotalStars(region_.currentMax, region_.target);
  // One star takes place 0 and frame 3; two take -1 and 1, frames 2 and 4; three take -2, 0 and 2,
  // frames 1, 3 and 5, at x -30, 0 and 30.
  for (int place = 1 - stars; place < stars; place += 2) {
    look_.add<Image>(sheet["star" + std::to_string(3 + place)]).at(15 * place, kPlateY - 22);
  }
}

void LocationButton::drawChallengers(const std::vector<HighScore>& entries, const ProfilePictures& pictures) {
  challengers_.removeChildren();
  // New photos are placed stacked, so the flag has to say so, or the next tap would stack them
  // again instead of fanning them out.
  areChallengersSpread_ = false;
  const ImageSheet sheet = stage().assets.sheet(kStagesSheet);
  for (int index = 0; index < std::min(static_cast<int>(entries.size()), kMaxChallengers); ++index) {
    auto& photo = challengers_.add<Group>().at(stackedX(index), 0);
    photo.add<Image>(sheet[index == 0 ? "frame_tag" : "frame_list"]).anchored(anchor::bottom).at(0, 19.5);
    pictures.add(photo, entries[index].user.facebookId, 29);
  }
}

void LocationButton::toggleChallengers() {
  const int count = static_cast<int>(challengers_.children().size());
  if (count < 2) return;
  areChallengersSpread_ = !areChallengersSpread_;
  for (int index = 0; index < count; ++index) {
    // Four photos spread to x -58.5, -19.5, 19.5 and 58.5; stacked they stand at 2, 4, 6 and 8.
    const double spreadX = (index - (count - 1) / 2.0) * kPhotoSpacing;
    challengers_.children()[index]->tweenTo({.x = areChallengersSpread_ ? spreadX : stackedX(index), .time = 200ms});
  }
}

void LocationButton::startMoving() {
  // The call can come twice, from the constructor and from setFocused; the ring keeps its one
  // timer.
  if (!spin_.active()) spin_ = everyFrame([this] { circle_->rotation += engine::Stage::kFrame / kTimePerDegree; });
}

}  // namespace game
