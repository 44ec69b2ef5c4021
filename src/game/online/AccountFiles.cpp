/*
 * Switches the saved game to the file of a linked Facebook identity and remembers that file's name
 * in nameBox_. switchTo() has fill() open the file and write the data in one transaction, and only
 * a successful commit lets the name be stored. The signed-in result must hold a response, since
 * fill() reads it unchecked.
 */
#include "game/online/AccountFiles.h"

#include "game/config/LevelDesign.h"
#include "game/db/DbManager.h"
#include "game/db/Ledger.h"
#include "game/db/Mappings.h"
#include "game/db/SyncReplay.h"

namespace game {
namespace {

constexpr char kCurrentDbName[] = "currentDbName";
constexpr int kCreated = 201;

std::string fileOf(const std::string& facebookId) {
  // An id of "12" gives "fb12"; isCurrent() and switchTo() must build the name alike.
  return "fb" + facebookId;
}

/// Opens the identity's file and fills it. Throws DatabaseError when it cannot be opened.
bool fill(const std::string& file, const ParseResult<UserRecord>& signedIn, const LevelData& data, DbManager& db,
          const LevelDesign& levelDesign) {
  const bool sameAccount = signedIn.response->username == db.dbSettings.defaultUsername;
  sameAccount ? db.moveTo(file) : db.init(file);

  Transaction transaction(db);
  storeLevelData(db, data, levelDesign);
  // The saved game of the default account is already this account's, so its data stays.
  if (!sameAccount) replaceData(db, *signedIn.response);
  // Signing in to a different account that existed before, so with a status other than 201, earns
  // nothing.
  if (sameAccount || signedIn.status == kCreated) earn(db, Currency::Diamond, levelDesign.facebookLoginReward);
  return transaction.commit();
}

}  // namespace

std::string AccountFiles::currentDbName() const {
  return nameBox_.get(kCurrentDbName).value_or("data.db");
}

bool AccountFiles::isCurrent(const std::string& facebookId) const {
  return currentDbName() == fileOf(facebookId);
}

bool AccountFiles::switchTo(const std::string& facebookId, const ParseResult<UserRecord>& signedIn,
                            const LevelData& data, DbManager& db, const LevelDesign& levelDesign) {
  const std::string file = fileOf(facebookId);
  const DbSettings before = db.dbSettings;
  try {
    if (fill(file, signedIn, data, db, levelDesign) && nameBox_.set(kCurrentDbName, file)) return true;
    // Reached when the commit or the storing of the name returns false. The settings go back to
    // the copy taken before fill() changed them.
    db.dbSettings = before;
    db.init(currentDbName());
  } catch (const sqlite::DatabaseError& error) {
    // The file that was open still is.
    db.fileRefused.emit(error.what());
  }
  return false;
}

}  // namespace game
