#pragma once

#include "game/config/Edition.h"
#include "game/scenes/kitchen/treasure/TreasureModel.h"
#include "game/ui/Slider.h"

namespace game {

class I18n;

/// A column of countries beside the chosen one's treasures, a page each, and a bar that explains what was tapped.
class TreasureView : public engine::Fluent<TreasureView, Group> {
public:
  TreasureView(engine::Stage& stage, const I18n& i18n, Edition edition, std::vector<CountryMedals> treasures);

  Ref<Button> backBtn;

private:
  void renderCountries(Edition edition);
  void selectCountry(std::size_t index);
  void renderPage(Group& page, const TreasureGroup& group);
  void renderBoxes(Group& grid, const std::vector<RegionRecord>& stages);
  void describe(const Treasure& treasure);
  double pageCenter() const;

  const I18n& i18n_;
  ImageSheet sheet_;
  std::vector<CountryMedals> treasures_;
  std::vector<Ref<Image>> countryPictures_;
  Ref<Group> pages_;
  Ref<Text> descText_;
};

}  // namespace game
