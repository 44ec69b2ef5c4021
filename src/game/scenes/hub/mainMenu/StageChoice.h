#pragma once

#include <optional>
#include <vector>

#include "engine/base/Scope.h"
#include "game/scenes/Services.h"
#include "game/scenes/hub/mainMenu/MainMenuModel.h"

namespace game {

class CountryButton;
class HubAccount;
class LocationButton;
class MainMenuView;

/// The way from the map into a day: a country, a stage, the checks before it, a helper, and the doors.
class StageChoice {
public:
  StageChoice(Services& game, MainMenuView& view, HubAccount& account);

  /// From the stages back to the countries.
  void goBack();
  void openStaminaRefill();
  void openHelperSelection();
  /// Shuts the doors and starts a day on the stage chosen last.
  void startStage(std::optional<HelperRecord> helper = {});
  void startTutorialStage();

private:
  void onCountryTap(const CountryButton& button);
  void onStageTap(const LocationButton& button);
  void checkSupplies();

  Services& game_;
  MainMenuView& view_;
  HubAccount& account_;
  RegionRecord chosenStage_;
  /// The backend is asked for helpers until it has answered once.
  std::optional<std::vector<HelperRecord>> helperCache_;
  engine::Scope scope_;
};

}  // namespace game
