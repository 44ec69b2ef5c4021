#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/scenes/hub/mainMenu/map/CountryButton.h"
#include "game/ui/Carousel.h"

namespace game {

class Tutorial;

/// By a country's `regionId`: the ids on the social network of those who have played there, best first.
using CountryRankings = std::map<std::string, std::vector<std::string>>;

/// The carousel of the countries.
class CountryList : public Carousel {
public:
  CountryList(engine::Stage& stage, const std::vector<Region>& regions, const ImageSheet& pictures, Tutorial& tutorial);

  engine::Signal<const CountryButton&> countryTapped;

  /// A number that no country has changes nothing.
  void slideToCountry(int country);
  void unlockCountry(int country);
  void unlockCountryByName(std::string_view refName);
  void setHiding(bool isHiding);
  void tryUpdateCountryLeaderboards(const CountryRankings& rankings, const ProfilePictures& pictures);

private:
  void slideToProgress(const std::vector<Region>& regions);

  std::vector<Ref<CountryButton>> buttons_;
};

}  // namespace game
