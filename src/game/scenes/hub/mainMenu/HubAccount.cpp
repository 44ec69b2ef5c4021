#include "game/scenes/hub/mainMenu/HubAccount.h"

#include <algorithm>

#include "device/Device.h"
#include "game/db/DbManager.h"
#include "game/db/SyncReplay.h"
#include "game/online/FacebookHelper.h"
#include "game/online/ParseHelper.h"
#include "game/scenes/SceneState.h"
#include "game/scenes/hub/mainMenu/MainMenuView.h"
#include "game/ui/Ui.h"

namespace game {
namespace {

/// The answer to a link tells only who the player now is, so the same account keeps all else that was known of it.
UserRecord merged(const std::optional<UserRecord>& known, const UserRecord& answer) {
  if (!known || known->objectId != answer.objectId) return answer;
  UserRecord user = *known;
  user.facebookId = answer.facebookId;
  user.firstName = answer.firstName;
  user.lastName = answer.lastName;
  return user;
}

/// "region_2" for the stage "region_2_7"; nothing for an id that is itself a country's.
std::optional<std::string> countryOf(const std::string& regionId) {
  const auto cut = regionId.find('_', std::string_view("region_").size());
  return cut == std::string::npos ? std::nullopt : std::optional(regionId.substr(0, cut));
}

/// Ranks the players of each country by the sum of their results on its stages.
CountryRankings rankByCountry(const Leaderboards& leaderboards) {
  std::map<std::string, std::vector<HighScore>> sums;
  for (const auto& [regionId, entries] : leaderboards) {
    auto& players = sums[countryOf(regionId).value()];
    for (const HighScore& entry : entries) {
      const auto known =
          std::ranges::find(players, entry.user.objectId, [](const HighScore& each) { return each.user.objectId; });
      if (known == players.end()) {
        players.push_back(entry);
      } else {
        known->totalXp += entry.totalXp;
      }
    }
  }
  CountryRankings rankings;
  for (auto& [countryId, players] : sums) {
    std::ranges::stable_sort(players, std::greater(), &HighScore::totalXp);
    for (const HighScore& player : players) rankings[countryId].push_back(player.user.facebookId);
  }
  return rankings;
}

}  // namespace

void HubAccount::logIn(std::function<void()> onAnswered) {
  if (game_.db.isFacebookLogin()) return onAnswered();
  const Ref<DisplayObject> dummyLayer = addDimLayer(view_, 0);
  game_.facebook.loginToParse(true, scope_, [=, this](const ParseResult<UserRecord>& result) {
    dummyLayer.remove();
    onLoginResult(result);
    onAnswered();
  });
  game_.device.analytics.design({"loginFacebook", "mainMenu", 1});
}

OnResult<UserRecord> HubAccount::loginListener() {
  return scope_.guard([this](const ParseResult<UserRecord>& result) { onLoginResult(result); });
}

void HubAccount::onLoginResult(const ParseResult<UserRecord>& result) {
  if (!result.succeeded()) return;
  game_.state.loginUser = merged(game_.state.loginUser, *result.response);
  replaceBalances(game_.db.dbSettings, *result.response);
  game_.db.saveDbSettings();
  game_.ui.frameGroup.refreshResources();
  refreshLeaderboards();
  view_.menu().refreshInviteCount(game_.state.loginUser->inviteFriends);
  view_.menu().dismissLoginBtn();
}

void HubAccount::refreshLeaderboards() {
  // Only the latest fetch counts: an earlier one may not know of the stage that has just been cleared.
  fetch_.reset();
  allLeaderboards_.clear();
  game_.backend.community.getHighScores(fetch_, [this](const ParseResult<std::vector<HighScore>>& result) {
    if (result.succeeded()) applyLeaderboards(*result.response);
  });
}

void HubAccount::applyLeaderboards(const std::vector<HighScore>& rows) {
  for (const HighScore& row : rows) {
    if (countryOf(row.regionId)) allLeaderboards_[row.regionId].push_back(row);
  }
  view_.showLeaderboards(allLeaderboards_, rankByCountry(allLeaderboards_));
  putInLocationData(game_.db, allLeaderboards_, game_.backend.parse.userId());
}

}  // namespace game
