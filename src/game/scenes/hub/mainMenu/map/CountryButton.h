#pragma once

#include <string>
#include <vector>

#include "game/scenes/hub/mainMenu/MainMenuModel.h"
#include "game/scenes/hub/mainMenu/map/MapButton.h"

namespace game {

class ProfilePictures;

/// A country's picture, under a lock until it is opened, and below it the three who have scored most there.
class CountryButton : public MapButton {
public:
  CountryButton(engine::Stage& stage, const Region& region, const Frame& picture);

  const RegionRecord region;

  void removeLock();
  /// `ranking` holds the players' ids on the social network, best first.
  void drawCountryTopThree(const std::vector<std::string>& ranking, const ProfilePictures& pictures);

private:
  void startMoving() override { swingTo(-3); }
  void stopMoving() override;
  void swingTo(double degrees);

  Image& countrySprite_;
  Group& topThree_;
  Ref<Image> lock_;
  engine::Tween shake_;
};

}  // namespace game
