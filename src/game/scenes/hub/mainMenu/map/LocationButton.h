#pragma once

#include <string>
#include <vector>

#include "game/scenes/hub/mainMenu/MainMenuModel.h"
#include "game/scenes/hub/mainMenu/map/MapButton.h"

namespace game {

class I18n;
class ProfilePictures;

/// A stage: its picture in a ring that tells its state, its name, cost and stars, and the friends who have played it.
class LocationButton : public MapButton {
public:
  /// `picture` is the name of the frame that shows the stage open.
  LocationButton(engine::Stage& stage, const I18n& i18n, const SubRegion& region, std::string picture);

  const SubRegion& region() const { return region_; }
  DisplayObject& selectRegionRect() const { return selectRegionRect_; }

  /// Redraws all but the friends.
  void refresh(const SubRegion& region);
  void drawChallengers(const std::vector<HighScore>& entries, const ProfilePictures& pictures);

private:
  void startMoving() override;
  void stopMoving() override { spin_.cancel(); }
  void drawPlate(const ImageSheet& sheet);
  void drawStars(const ImageSheet& sheet);
  void toggleChallengers();

  const I18n& i18n_;
  SubRegion region_;
  std::string picture_;
  Group& look_;
  DisplayObject& selectRegionRect_;
  Group& challengers_;
  Ref<Image> circle_;
  engine::Timer spin_;
  bool areChallengersSpread_ = false;
};

}  // namespace game
