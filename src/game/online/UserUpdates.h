#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Scope.h"

namespace device {
class Console;
}

namespace game {

class DbManager;
class JournalPusher;
class Parse;
struct PendingClaim;
class Resender;

/// What is written straight into the player's record, past the journal. A claim is saved until the backend has accepted
/// it, so that it counts exactly once; make it in the transaction that gives the reward. One that the backend refuses
/// for good stays saved, is named in the log, and is sent again by the next sync.
class UserUpdates {
public:
  UserUpdates(Parse& parse, Resender& resender, JournalPusher& pusher, DbManager& db, device::Console& console);

  /// `kind` is "diamond", "coin" or an ingredient's id; any other records only the day. An ingredient must already
  /// have been added to the local stock.
  void claimDailyReward(const std::string& kind, int amount, int day);

  /// Records an invite reward as collected.
  void setClaimReward(const std::string& inviteId);

  /// Sends the saved claims, and calls back when none is left or nobody is signed in.
  void sendClaims(const engine::Scope& owner, std::function<void()> onSent);

  bool hasUnsentClaims() const;

  /// Whether the backend has refused a saved claim of the signed-in player since `retryRefusedClaims`.
  bool hasRefusedClaims() const;
  void retryRefusedClaims() { refused_.clear(); }

  /// Rises with each claim that the backend accepts.
  int acceptedCount() const { return acceptedCount_; }

  /// Sent until it is accepted, if somebody is signed in. The version is JSON text, as `LevelData` gives it.
  void setLatestVersionCode(const std::string& version);

private:
  void claim(std::string changesJson);
  void journalIngredientReward(const std::string& ingredientId, int amount);
  void sendNextClaim();
  bool isDue(const PendingClaim& claim) const;
  bool settle(const PendingClaim& claim);
  void setAside(const PendingClaim& claim, int status, int code);
  bool isRefused(const PendingClaim& claim) const;

  Parse& parse_;
  Resender& resender_;
  JournalPusher& pusher_;
  DbManager& db_;
  device::Console& console_;
  std::vector<std::function<void()>> waiting_;
  /// The request ids of the claims refused, and of those that the log has named.
  std::vector<std::string> refused_;
  std::vector<std::string> named_;
  bool sending_ = false;
  int acceptedCount_ = 0;
  engine::Scope scope_;
};

}  // namespace game
