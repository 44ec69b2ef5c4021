/*
 * Runs a sync as a chain of callbacks: sign in, fetch and store the game data, push the journal,
 * then restore progress from the record that the sign-in gave. That record is a snapshot, so when
 * an earlier push or a reward claim may be missing from it, the chain sees that through and starts
 * over from the sign-in. Callers that arrive meanwhile wait in `waiting_` and get the same
 * outcome.
 */
#include "game/online/GameSync.h"

#include <utility>

#include "device/Analytics.h"
#include "game/db/DbManager.h"
#include "game/db/Mappings.h"
#include "game/db/SyncReplay.h"
#include "game/online/Answers.h"
#include "game/online/JournalPusher.h"
#include "game/online/Parse.h"
#include "game/online/Requests.h"
#include "game/online/Resender.h"
#include "game/online/UserUpdates.h"

namespace game {

GameSync::GameSync(Parse& parse, Resender& resender, JournalPusher& pusher, UserUpdates& user, DbManager& db,
                   device::Analytics& analytics, const LevelDesign& levelDesign)
    : parse_(parse),
      resender_(resender),
      pusher_(pusher),
      user_(user),
      db_(db),
      analytics_(analytics),
      levelDesign_(levelDesign) {}

void GameSync::synchronize(SignIn signIn, const engine::Scope& owner, OnSynced onSynced) {
  waiting_.push_back(owner.guard(std::move(onSynced)));
  // Only `finish` empties the list, so a second entry means that a sync is under way. The later
  // caller's `signIn` is then dropped.
  if (waiting_.size() > 1) return;
  user_.retryRefusedClaims();
  run(signIn);
}

void GameSync::fetchAllData(bool isForced, const engine::Scope& owner,
                            std::function<void(const LevelData&)> onFetched) {
  const std::function<void(const LevelData&)> report = owner.guard(std::move(onFetched));
  resender_.keepTrying(scope_, [=, this](const Resender::Again& again) { fetch(isForced, report, again); });
}

void GameSync::run(const SignIn& signIn) {
  // Both counts are taken before the sign-in, because anything accepted from here on may or may
  // not be in the record. If the count is 3 here and 4 after the fetch, the record is in doubt.
  const int pushesBefore = pusher_.acceptedCount();
  const int claimsBefore = user_.acceptedCount();
  signIn(scope_, [=, this](const ParseResult<UserRecord>& signedIn) {
    if (!signedIn.succeeded()) return finish(std::nullopt);
    analytics_.setCustomUserId(db_.dbSettings.defaultUsername.value_or(""));

    // The flag is set only once the data has been stored, so an interrupted first sync forces the
    // fetch again next time.
    const bool shouldForce = !db_.dbSettings.v1BreakingChange;
    fetchAllData(shouldForce, scope_, [=, this](const LevelData& data) {
      db_.dbSettings.v1BreakingChange = true;
      db_.dbSettings.isFirstTimeRun = false;
      db_.saveDbSettings();

      // Nobody can tell whether the record already holds an earlier push that was still unanswered at the sign-in.
      // That push is seen through first, and the record read anew.
      const auto& pending = db_.dbSettings.pendingPush;
      // A pending push of another account does not hold up this one.
      if ((pending && pending->userId == parse_.userId()) || pusher_.acceptedCount() != pushesBefore) {
        return pusher_.pushChanges(scope_, [=, this](const auto&) { run(signIn); });
      }
      pushAndRestore(signIn, *signedIn.response, claimsBefore);
      if (data.currentVersion && data.currentVersion != signedIn.response->currentCode) {
        user_.setLatestVersionCode(*data.currentVersion);
      }
    });
  });
}

void GameSync::fetch(bool isForced, const std::function<void(const LevelData&)>& onFetched,
                     const std::function<void()>& again) {
  const auto onResult = [=, this](const ParseResult<LevelData>& result) {
    // A network error waits for the alert before it fetches again, while any other failure goes
    // back to the resender. `onFetched` thus hears of success only.
    if (result.isError) return resender_.showNetworkAlert(scope_, [=, this] { fetch(isForced, onFetched, again); });
    if (!result.succeeded()) return again();
    storeLevelData(db_, *result.response, levelDesign_);
    onFetched(*result.response);
  };
  parse_.callCloudFunction<LevelData>(wire::function::kLevelData, levelDataParameters(isForced), decodeLevelData,
                                      scope_, onResult);
}

void GameSync::pushAndRestore(const SignIn& signIn, const UserRecord& user, int claimsAtSignIn) {
  pusher_.pushChanges(scope_, [=, this](const std::optional<ChangeSet>& changes) {
    // A record that may lack a claimed reward would take it from the player, or let it be granted again.
    if (user_.hasUnsentClaims() || user_.acceptedCount() != claimsAtSignIn) {
      return user_.sendClaims(scope_, [=, this] { run(signIn); });
    }
    // The record lacks what a refused claim gave, which the saved game keeps until the backend takes the claim.
    if (!user_.hasRefusedClaims()) restoreProgress(db_, user, changes);
    finish(user);
  });
}

void GameSync::finish(const std::optional<UserRecord>& loginUser) {
  // The list is emptied before the callbacks run, so one that calls `synchronize` starts a new
  // sync instead of joining the finished one.
  for (const OnSynced& onSynced : std::exchange(waiting_, {})) onSynced(loginUser);
}

}  // namespace game
