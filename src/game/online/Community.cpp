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
    parse_.query(wire::className::kHighScore,
                 Parse::where(highScoreCondition(ids, parse_.userId()), fields::wireName(&HighScore::user)),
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
      wire::function::kGetHelpers,
      helperParameters(ignoreList, ids, getLevelRequiredXp(level), getLevelRequiredXp(level + kHelperLevelRange)),
      decodeHelpers, owner, std::move(onResult));
}

void Community::fetchAllAnnouncements(const engine::Scope& owner, OnResult<std::vector<AnnouncementRecord>> onResult) {
  using Announcements = std::vector<AnnouncementRecord>;
  parse_.query<Announcements>(
      wire::className::kAnnouncement, "limit=200", decodeAnnouncements, scope_,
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

  // What the backend has refused on its own goes on its own again, so that it holds back none of the others.
  std::vector<Batch> batches(1);
  for (std::size_t at = 0; at < operations.rowIds.size(); ++at) {
    refused_.contains(operations.rowIds[at]) ? batches.push_back({at}) : batches.front().push_back(at);
  }
  const bool restFirst = !batches.front().empty();
  if (!restFirst) batches.erase(batches.begin());
  submitInTurn(operations, std::move(batches), restFirst, parse_.userId(), finish);
}

void Community::submitInTurn(const StageOperations& operations, std::vector<Batch> batches, bool restFirst,
                             const std::string& userId, const std::function<void()>& finish) {
  if (batches.empty()) return finish();
  const Batch batch = batches.front();
  batches.erase(batches.begin());
  std::vector<StageResult> results;
  for (const std::size_t at : batch) results.push_back(operations.stageResults[at]);
  const std::string requestId = resender_.newRequestId();
  resender_.keepTrying(scope_, [=, this](const Resender::Again& again) {
    // After a change of account the open file has another journal.
    if (parse_.userId() != userId) return finish();
    const auto onResult = [=, this](const ParseResult<Accepted>& result) mutable {
      if (!result.succeeded() && !result.isRefusedForGood()) return again();
      if (parse_.userId() != userId) return finish();
      if (result.succeeded() && restFirst) {
        // With the rows that hold no result, which nothing will ever accept.
        deleteStageOperations(db_, operations.lastRowId, refused_);
      } else if (result.succeeded()) {
        deleteStageOperation(db_, operations.rowIds[batch.front()]);
        refused_.erase(operations.rowIds[batch.front()]);
      } else if (batch.size() > 1) {
        // The backend refuses a whole batch for one bad result: each goes on its own, to find which.
        for (auto at = batch.rbegin(); at != batch.rend(); ++at) batches.insert(batches.begin(), {*at});
      } else {
        noteRefused(operations, batch.front(), result.status, result.code);
      }
      submitInTurn(operations, std::move(batches), false, userId, finish);
    };
    parse_.callCloudFunction<Accepted>(wire::function::kSubmitHighScore, highScoreParameters(results), decodeAccepted,
                                       scope_, onResult, requestId);
  });
}

/// The result stays in the journal and is sent again, on its own, at every later submission: the refusal may end with
/// the backend's next update.
void Community::noteRefused(const StageOperations& operations, std::size_t refused, int status, int code) {
  if (!refused_.insert(operations.rowIds[refused]).second) return;
  console_.print(fmt::format(
      "The backend refuses for good (status {}, code {}) the stage result of {}. It stays for the next submission.",
      status, code, operations.stageResults[refused].regionId));
}

}  // namespace game
