#pragma once

#include <vector>

#include "game/config/Edition.h"
#include "game/db/Records.h"

namespace game {

class DbManager;

/// The dishes drawn that are learned, or those that are not yet. One whose time has come counts as learned, though the
/// learning queue may need another second to get to it.
std::vector<ItemRecord> getRecipes(DbManager& db, bool learned, GameTime now);

void setCurLevel(DbManager& db, std::string_view itemId, int level);

/// Of each group of that kind the first grade that is not bought, or else its last. The world edition sells those of
/// all countries, any other edition only its own.
std::vector<DecorationRecord> getDecorationsOnSale(DbManager& db, DecoType kind, Edition edition);

std::optional<DecorationRecord> getNextGrade(DbManager& db, const DecorationRecord& item);

/// Marks a grade or a mascot as bought, and uses it in place of whatever filled its slot in that country.
void unlockDecorationItem(DbManager& db, const DecorationRecord& item);

/// Puts a bought mascot in use in place of its country's other ones or, if it is in use, out of use.
void toggleUseMascot(DbManager& db, const DecorationRecord& mascot);

}  // namespace game
