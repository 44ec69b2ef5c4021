#pragma once

// Brings the local progress in line with the backend's.

#include "game/db/Journal.h"

namespace game {

/// Takes over the balances that the record has, without saving them.
void replaceBalances(DbSettings& settings, const UserRecord& user);

/// Overwrites the local progress with the record's. What the record lacks stays as it is.
void replaceData(DbManager& db, const UserRecord& user);

/// Replays a change set on the local progress, without journalling it again.
void applyChanges(DbManager& db, const ChangeSet& changes);

/// Ends a sync: the record as it was at sign-in, then the changes pushed since, then those still in the journal.
void restoreProgress(DbManager& db, const UserRecord& user, const std::optional<ChangeSet>& pushed);

}  // namespace game
