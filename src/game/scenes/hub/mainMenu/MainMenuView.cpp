/*
 * Shows the hub's map with either the country list or one country's stages on it, and swaps the
 * side menu for a back button while stages are up. Taps leave through three signals, and the owner
 * answers by calling back into the view. Whether `locations_` is set is the one mark of which of
 * the two is shown. `renderCountryList` has to run before the calls that reach for the countries,
 * since they use `countries_` unchecked. `scroll_` decides in the same way whether the HUD may
 * appear.
 */
#include "game/scenes/hub/mainMenu/MainMenuView.h"

#include <algorithm>

#include "engine/Stage.h"
#include "game/i18n/I18n.h"
#include "game/ui/Bounce.h"
#include "game/ui/Controls.h"
#include "game/ui/FrameGroup.h"
#include "game/ui/Tutorial.h"

namespace game {
namespace {

/// How far beyond the screen's edge things wait to come in.
constexpr double kOffstage = 100;

}  // namespace

MainMenuView::MainMenuView(engine::Stage& stage, const I18n& i18n, Tutorial& tutorial, FrameGroup& hud,
                           ProfilePictures pictures, const MainMenuOptions& options)
    : Group(stage),
      pictures(pictures),
      worldMap(add<WorldMap>(options.cloudSeed)),
      i18n_(i18n),
      tutorial_(tutorial),
      hud_(hud),
      edition_(options.edition),
      carousels_(add<Group>()),
      menu_(add<SideMenu>(i18n, options.menu)) {
  addText(menu_, "v" + options.appVersion, primary(10, kInk).fitted(60))
      .anchored(anchor::right)
      .at(stage.screen.right() - 76, stage.screen.height - 44)
      .toBack();
  tutorial.expose(menu_.gachaBtn);
  tutorial.expose(menu_.inviteBtn);
  hud.build();
}

// May run again at any time: the old list goes, and the new one takes over its tap signal, the
// rankings last received and, with stages open, the hidden state.
void MainMenuView::renderCountryList(const std::vector<Region>& regions) {
  countries_.remove();
  countries_ = carousels_.add<CountryList>(regions, stage().assets.sheet(countrySheetOf(edition_)), tutorial_);
  countries_->toBack();
  countries_->countryTapped.connect(*this, [this](const CountryButton& button) { countryOnTap.emit(button); });
  countries_->tryUpdateCountryLeaderboards(rankings_, pictures);
  // Purchases can be restored from the store, which the HUD leads to from among the stages too.
  if (isCountrySelected()) countries_->setHiding(true);
}

void MainMenuView::setCountrySelected(const Region& country, const Leaderboards& leaderboards) {
  // A second tap while stages are shown would add another list and another back button on top of
  // the first.
  if (isCountrySelected()) return;
  countries_->setHiding(true);
  hideMenuBtn();
  locations_ = carousels_.add<LocationList>(i18n_, country, edition_, tutorial_);
  locations_->stageTapped.connect(*this, [this](const LocationButton& button) { subRegionOnTap.emit(button); });
  locations_->tryUpdateLocationMode(leaderboards, pictures);
  locations_->after(500ms, [this] { tutorial_.offer(TutorialCue::stagesShown, *this); });
}

void MainMenuView::hideMenuBtn() {
  menu_.slideOut();
  auto& button = renderBackBtn(menu_);
  // The button passes itself along, so that the receiver can ask the tutorial whether it may be
  // used just now.
  button.onTap([this, &button] { backBtnOnTap.emit(button); });
  button.tweenFrom({.x = stage().screen.right() + kOffstage, .ease = Ease::outQuad});
  backBtn_ = button;
}

void MainMenuView::showMenuBtn() {
  if (!isCountrySelected()) return;
  menu_.slideIn();
  // The callback holds its own reference to the button. If another country is opened during the
  // slide, `backBtn_` already means the new button, and the old one is still the one removed.
  backBtn_->tweenTo({.x = stage().screen.right() + kOffstage, .ease = Ease::inQuad, .onComplete = [button = backBtn_] {
                       button.remove();
                     }});
  // `locations_` is emptied before the list is dismissed, so `isCountrySelected` is false from
  // here on, however long the list takes to go.
  std::exchange(locations_, {})->dismiss();
  countries_->setHiding(false);
}

// With the third stage just cleared, `advanceFrom(2, ...)` is tried first. If it reports false in
// country 3, the view returns to the countries and slides to number 4.
void MainMenuView::refreshStages(const std::vector<Region>& regions, const RegionRecord& played) {
  const auto country = std::ranges::find(regions, played.parent, &Region::regionId);
  // Nothing moves unless the stages on show are those of the country that was played.
  if (country == regions.end() || !locations_ || locations_->countryId != played.parent) return;
  const auto& stages = country->subRegions;
  const auto fresh = std::ranges::find(stages, played.regionId, &SubRegion::regionId);
  // The cleared flag is read from the fresh regions; `played` only serves to find the stage.
  if (fresh == stages.end() || !fresh->beatBoss) return;
  if (locations_->advanceFrom(static_cast<int>(fresh - stages.begin()), *country)) return;
  showMenuBtn();
  countries_->slideToCountry(country->country + 1);
}

void MainMenuView::showLeaderboards(const Leaderboards& leaderboards, CountryRankings rankings) {
  // Kept for a country list rendered later, which starts without rankings.
  rankings_ = std::move(rankings);
  if (locations_) locations_->tryUpdateLocationMode(leaderboards, pictures);
  countries_->tryUpdateCountryLeaderboards(rankings_, pictures);
}

void MainMenuView::adoptScroll(PaperScroll& scroll) {
  hud_.hideFrameGroup();
  scroll_ = scroll;
  scroll.closing.connect(*this, [this] {
    // `showHud` does nothing while `scroll_` is set, so the reference has to be emptied first.
    scroll_ = {};
    showHud();
  });
}

bool MainMenuView::closeScroll() {
  if (!scroll_) return false;
  scroll_->close();
  return true;
}

void MainMenuView::showHud() {
  if (!scroll_) hud_.showFrameGroup(true, true);
}

void MainMenuView::animateDailyDiamond() {
  hud_.hideFrameGroup();
  auto& dim = addDimLayer(*this, 0);
  dim.tweenTo({.alpha = 0.8});
  // The dark layer begins to fade after two seconds, half a second after the prize has begun to
  // leave.
  dim.tweenTo({.alpha = 0, .delay = 2000ms, .onComplete = [&dim] { dim.remove(); }});

  const engine::Screen& screen = stage().screen;
  auto& prize = add<Group>().at(screen.center().x, screen.height + kOffstage);
  startSpinning(prize.add<Image>(stage().assets.sheet(kStagesSheet)["shine_unlocked"]));
  prize.add<Image>(stage().assets.sheet(kButtonsSheet)["btn_diamond"]).scaled(1.6);
  // On a plate, just under the diamond and clear of the buttons of the map, whose labels would show through it.
  addTextPlate(prize, i18n_("dailydiamondreward"), primary(30, GOLDCOLOR).outlined(2, kInk).fitted(screen.width - 80))
      .at(0, 50);
  prize.tweenTo({.y = screen.center().y, .ease = Ease::outQuad});
  // The prize rises from 100 below the screen to its centre, and from 1.5 seconds on leaves for
  // 100 above the top. The HUD then returns through `showHud`, so an open scroll still keeps it
  // away.
  prize.tweenTo({.y = -kOffstage, .delay = 1500ms, .ease = Ease::inQuad, .onComplete = [this, &prize] {
                   prize.remove();
                   showHud();
                 }});
}

}  // namespace game
