#include "game/online/Community.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <utility>

#include "device/Console.h"
#include "game/config/Config.h"
#include "game/db/DbManager.h"
#include "game/db/Mappings.h"
#include "game/online/Answers.h"
#include "game/online/Parse.h"
#include "game/online/Requests.h"
#include "game/online/Resender.h"
#include "game/rules/LevelHelper.h"

namespace game {
namespace {

constexpr const char* kBuiltInHelpers[] = {"rice_ebiten_seaweed", "rice_seaweed_crabpaste",
                                           "seaweed_rice_smallsalmonegg", "rice_aoyagi", "rice_baigai"};

/// The simulator has no social network, so three of the neighbouring chefs stand in for friends.
constexpr const char* kSimulatorFriends[] = {"100000000000001", "100000000000002", "100000000000003"};

constexpr int kHelperLevelRange = 5;

void append(std::vector<std::string>& ids, const auto& more) {
  ids.insert(ids.end(), std::begin(more), std::end(more));
}

}  // namespace

Community::Community(Parse& parse, Resender& resender, DbManager& db, const Config& config, device::Console& console)
    : parse_(parse), resender_(resender), db_(db), config_(config), console_(console) {}

void Community::submitHighScores(const engine::Scope& owner, std::function<void()> onSubmitted) {
  waiting_.push_back(owner.guard(std::move(onSubmitted)));
  submitForWaiting();
}

void Community::getHighScores(const engine::Scope& owner, OnResult<std::vector<HighScore>> onResult) {
  const OnResult<std::vector<HighScore>> report = owner.guard(std::move(onResult));
  submitHighScores(owner, [=, this] {
    std::vector<std::string> ids;
    config_.settings.device.simulator ? append(ids, kSimulatorFriends) : append(ids, parse_.friendIds);
    if (parse_.facebookId) ids.push_back(*parse_.facebookId);
    parse_.query("HighScore",
                 Parse::where(highScoreCondition(ids, parse_.userId()), sqlite::wireName(&HighScore::user)),
                 decodeHighScores, scope_, report);
  });
}

void Community::getHelpers(const std::vector<std::string>& ignoreList, const engine::Scope& owner,
                           OnResult<std::vector<HelperRecord>> onResult) {
  std::vector<std::string> ids = parse_.friendIds;
  append(ids, kBuiltInHelpers);
  if (config_.settings.device.simulator) append(ids, kSimulatorFriends);
  const int level = getPlayerLevel(db_);
  parse_.callCloudFunction(
      "getHelpers",
      helperParameters(ignoreList, ids, getLevelRequiredXp(level), getLevelRequiredXp(level + kHelperLevelRange)),
      decodeHelpers, owner, std::move(onResult));
}

void Community::fetchAllAnnouncements(const engine::Scope& owner, OnResult<std::vector<AnnouncementRecord>> onResult) {
  using Announcements = std::vector<AnnouncementRecord>;
  parse_.query<Announcements>(
      "Announcement", "limit=200", decodeAnnouncements, scope_,
      [this, report = owner.guard(std::move(onResult))](const ParseResult<Announcements>& result) mutable {
        if (result.succeeded()) storeAnnouncements(db_, *result.response);
        if (!result.isError) report(result);
      });
}

void Community::submitForWaiting() {
  if (submitting_ || waiting_.empty()) return;
  submitting_ = true;
  const auto finish = [this, served = std::exchange(waiting_, {})] {
    submitting_ = false;
    for (const auto& onSubmitted : served) onSubmitted();
    submitForWaiting();
  };
  const StageOperations operations = getStageOperations(db_);
  // Without an account the backend would refuse the results for ever; they wait for a run that has one.
  if (operations.stageResults.empty() || !parse_.isSignedIn()) return finish();

  const std::string userId = parse_.userId();
  const std::string requestId = resender_.newRequestId();
  resender_.keepTrying(scope_, [=, this](const Resender::Again& again) {
    // After a change of account the open file has another journal.
    if (parse_.userId() != userId) return finish();
    const auto onResult = [=, this](const ParseResult<Accepted>& result) {
      if (result.isRefusedForGood()) {
        noteRefused(operations.lastRowId, result.status, result.code);
        return finish();
      }
      if (!result.succeeded()) return again();
      if (parse_.userId() == userId) deleteStageOperations(db_, operations.lastRowId);
      finish();
    };
    parse_.callCloudFunction<Accepted>("submitHighScore", highScoreParameters(operations.stageResults), decodeAccepted,
                                       scope_, onResult, requestId);
  });
}

/// The scores are read without them, as the backend has nothing of theirs.
void Community::noteRefused(std::int64_t lastRowId, int status, int code) {
  const auto regions = db_.all<std::string>(
      "SELECT itemId FROM parseCacheTable WHERE instr(itemId, 'region') AND id > ? AND id <= ? ORDER BY id", namedUpTo_,
      lastRowId);
  namedUpTo_ = std::max(namedUpTo_, lastRowId);
  if (regions.empty()) return;
  console_.print(fmt::format(
      "The backend refuses for good (status {}, code {}) the stage results of {}. They stay for the next submission.",
      status, code, fmt::join(regions, ", ")));
}

}  // namespace game
