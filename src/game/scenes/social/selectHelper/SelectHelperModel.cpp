/*
 * Turns the scene's parameters into the two lists that the view draws, working on copies; only the
 * list of dropped helpers is changed for the caller.
 */
#include "game/scenes/social/selectHelper/SelectHelperModel.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kPlaceholderRows = 5;
constexpr Xp kPlaceholderXp = 12345;

auto isAmong(const std::vector<std::string>& ids) {
  return [&ids](const HelperRecord& helper) { return std::ranges::count(ids, helper.facebookId) > 0; };
}

}  // namespace

std::vector<HelperRecord> prepareHelpers(const SelectHelperParams& params, std::vector<std::string>& dropped,
                                         int helperWindow) {
  std::vector<HelperRecord> helpers = params.selectedHelpers;
  // Taken out first, so the search below can only find a helper who is not yet in the list, and no
  // id is added twice.
  std::erase_if(helpers, isAmong(dropped));
  // One is enough: a day with at most one helper lies between two openings.
  if (const auto resting = std::ranges::find_if(helpers, isAmong(params.ignoredHelpers)); resting != helpers.end()) {
    // The id must be copied before the erase, which makes the iterator invalid.
    dropped.push_back(resting->facebookId);
    helpers.erase(resting);
  }

  std::ranges::stable_sort(helpers, {}, &HelperRecord::fakeHelper);
  // Cut after the sort, so built-in helpers go first: two friends and two built-in ones with a
  // window of 3 leave both friends.
  if (std::ssize(helpers) > helperWindow) helpers.resize(helperWindow);
  for (HelperRecord& helper : helpers) {
    std::ranges::stable_sort(helper.learnedSushi, std::greater(), &SushiObject::price);
  }
  return helpers;
}

std::vector<HighScore> prepareLeaderboard(const SelectHelperParams& params, bool isFacebookLogin) {
  std::vector<HighScore> rows;
  if (const auto found = params.allLeaderboards.find(params.subRegionId); found != params.allLeaderboards.end()) {
    rows = found->second;
  }
  std::ranges::stable_sort(rows, std::greater(), &HighScore::totalXp);
  if (!isFacebookLogin) {
    // Appended after the sort, so they stay below real results, even lower ones.
    rows.insert(rows.end(), kPlaceholderRows, {.totalXp = kPlaceholderXp, .user = {.userXp = kPlaceholderXp}});
  }
  return rows;
}

}  // namespace game
