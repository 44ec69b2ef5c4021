#pragma once

#include <vector>

#include "game/config/Edition.h"
#include "game/scenes/hub/mainMenu/map/LocationButton.h"
#include "game/ui/Carousel.h"

namespace game {

class I18n;
class Tutorial;

/// The carousel of one country's stages. It comes up on the first stage that is still to be cleared.
class LocationList : public Carousel {
public:
  LocationList(engine::Stage& stage, const I18n& i18n, const Region& country, Edition edition, Tutorial& tutorial);

  const std::string countryId;
  engine::Signal<const LocationButton&> stageTapped;

  void tryUpdateLocationMode(const Leaderboards& leaderboards, const ProfilePictures& pictures);
  /// Redraws a cleared stage and the one that it opens, and slides on to that. False when no stage follows.
  bool advanceFrom(int card, const Region& country);
  /// Shrinks the stages away, and then removes itself.
  void dismiss();

private:
  std::vector<Ref<LocationButton>> buttons_;
};

}  // namespace game
