#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/scenes/ProfilePictures.h"
#include "game/scenes/hub/mainMenu/SideMenu.h"
#include "game/scenes/hub/mainMenu/map/CountryList.h"
#include "game/scenes/hub/mainMenu/map/LocationList.h"
#include "game/scenes/hub/mainMenu/map/WorldMap.h"
#include "game/scenes/hub/mainMenu/scrolls/PaperScroll.h"

namespace game {

class FrameGroup;

struct MainMenuOptions {
  Edition edition = Edition::World;
  std::string appVersion;
  std::uint64_t cloudSeed = 0;
  SideMenuOptions menu;
};

/// The hub as it is seen: the map with either the countries or one country's stages on it, the side menu, the HUD, and
/// now and then a scroll over them all. It decides nothing, and reports what is tapped.
class MainMenuView : public Group {
public:
  MainMenuView(engine::Stage& stage, const I18n& i18n, Tutorial& tutorial, FrameGroup& hud, ProfilePictures pictures,
               const MainMenuOptions& options);

  const ProfilePictures pictures;
  WorldMap& worldMap;

  engine::Signal<const CountryButton&> countryOnTap;
  engine::Signal<const LocationButton&> subRegionOnTap;
  engine::Signal<const DisplayObject&> backBtnOnTap;

  SideMenu& menu() const { return menu_; }
  CountryList& countries() const { return *countries_; }

  void renderCountryList(const std::vector<Region>& regions);
  /// Goes from the countries to this one's stages, and back.
  void setCountrySelected(const Region& country, const Leaderboards& leaderboards);
  void showMenuBtn();
  bool isCountrySelected() const { return static_cast<bool>(locations_); }
  /// After a day: when its stage is cleared, moves on to the next stage or the next country.
  void refreshStages(const std::vector<Region>& regions, const RegionRecord& played);
  void showLeaderboards(const Leaderboards& leaderboards, CountryRankings rankings);

  /// Unrolls a scroll in place of the HUD and of any other scroll.
  template <class Scroll, class... Arguments>
  Scroll& openScroll(Arguments&&... arguments) {
    if (scroll_) scroll_->close();
    auto& scroll = add<Scroll>(std::forward<Arguments>(arguments)...);
    adoptScroll(scroll);
    return scroll;
  }
  /// Rolls up the open scroll as its back button does; false when none is open.
  bool closeScroll();
  /// With its stamina bar and store button. It stays away while a scroll is open.
  void showHud();
  void animateDailyDiamond();

private:
  void adoptScroll(PaperScroll& scroll);
  void hideMenuBtn();

  const I18n& i18n_;
  Tutorial& tutorial_;
  FrameGroup& hud_;
  Edition edition_;
  Group& carousels_;
  SideMenu& menu_;
  Ref<CountryList> countries_;
  CountryRankings rankings_;
  Ref<LocationList> locations_;
  Ref<Button> backBtn_;
  Ref<PaperScroll> scroll_;
};

}  // namespace game
