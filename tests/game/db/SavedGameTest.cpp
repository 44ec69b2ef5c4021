/*
 * Checks that the saved game survives restarts, upgrades, damaged files, full disks and
 * interrupted events. Tests change the game through db and then usually look at it through
 * reopened(), a second manager on the file, so that they see what was stored and not only what is
 * in memory. Settings, stock and journal rows must change together or not at all. Files that
 * cannot be used are prepared with raw SQL or raw bytes and must be refused without being altered.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "device/Files.h"
#include "game/db/Journal.h"
#include "game/db/Ledger.h"
#include "support/SavedGame.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct SavedGameTest : testing::Test, SavedGame {
  /// Changes the closed file behind the game's back.
  void tamper(const std::vector<std::string>& statements) {
    db.closeDb();
    sqlite::Database raw(file);
    for (const auto& sql : statements) ASSERT_TRUE(raw.run({sql}));
  }

  // Compares the whole content before and after the failed opening, so even a partly applied
  // upgrade is noticed. The plain == keeps a failure from printing the binary content.
  void expectRefusedAndUntouched(const std::string& reason) {
    const auto before = device::readFile(file);
    EXPECT_THAT([&] { reopened(); }, ThrowsMessage<sqlite::DatabaseError>(AllOf(HasSubstr(file), HasSubstr(reason))));
    EXPECT_TRUE(device::readFile(file) == before);
  }

  const std::filesystem::path file = folder.path() / "data.db";
  // Takes away what the steps after version 3 add, and sets the version last, so that opening the
  // file runs those steps again.
  const std::vector<std::string> backToVersion3{
      "DROP TABLE gachaTable", "DROP TABLE announcementTable", "ALTER TABLE itemTable DROP COLUMN useInJapan",
      "ALTER TABLE itemTable DROP COLUMN ingredientId", "PRAGMA user_version = 3"};
};

TEST_F(SavedGameTest, AFailureIsToldWhereTheLogCanTakeItAndAnsweredAsAFailure) {
  // The log goes to a full disk.
  const int log = ::dup(STDERR_FILENO);
  // Opening this device works, but each write to it fails as if no space were left.
  const int full = ::open("/dev/full", O_WRONLY);
  ::dup2(full, STDERR_FILENO);
  sqlite::Database raw(file);
  // Starts as true so that the final check proves that run answered false, and did not merely
  // leave the variable alone.
  bool isDone = true;
  EXPECT_NO_THROW(isDone = raw.run({"SELECT * FROM nothing"}));
  ::dup2(log, STDERR_FILENO);
  ::close(full), ::close(log);
  EXPECT_FALSE(isDone);
}

TEST_F(SavedGameTest, ANewFileIsSeededOnce) {
  // Opened a second time, the file must still hold one set of starting rows; seeding again would
  // show up as extra entries in the lists below.
  DbManager again = reopened();
  EXPECT_EQ(again.value<int>("PRAGMA user_version"), 5);
  EXPECT_EQ(again.value<int>("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'"), 15);
  EXPECT_THAT(
      again.all<std::string>("SELECT settings FROM settingsTable"),
      ElementsAre(
          R"({"isFirstTimeRun":true,"totalCoin":1000.0,"totalDiamond":5,"totalFridgeSlot":9,"totalPalPoint":50})"));
  EXPECT_THAT(again.all<std::string>("SELECT itemId FROM decorationTable WHERE inUse AND unlocked ORDER BY itemId"),
              ElementsAre("decoration_111_1", "decoration_210_1", "decoration_311_1", "decoration_411_1"));
  EXPECT_THAT(again.all<std::string>("SELECT itemId FROM senseiTable WHERE unlocked"),
              ElementsAre("sensei_1", "sensei_2"));
  EXPECT_EQ(getInUseSensei(again)->itemId, "sensei_1");
  EXPECT_EQ(again.all<DailyRewardRecord>("SELECT * FROM dailyRewardTable").at(29).reward, "ingredient_29");

  const auto painting = getDecoration(again, "decoration_401_1").value();
  EXPECT_EQ(painting.unlockCoin, 100);
  EXPECT_EQ(painting.decoType, DecoType::Paint);
  EXPECT_EQ(item("ingredient_3").price, 50);
  EXPECT_EQ(item("ingredient_3").storeImg, "egg_container");
  EXPECT_EQ(item("advertisment_2").type, ItemType::Advertisment);
}

TEST_F(SavedGameTest, AnOlderFileKeepsItsRowsThroughTheUpgrade) {
  // The ingredient list shows only what learned dishes need, so without this dish ingredient_3
  // would not appear after the upgrade.
  learnDish(db, "nigiri_1");
  setStock(db, "ingredient_3", 7);
  tamper(backToVersion3);

  DbManager upgraded = reopened();
  EXPECT_EQ(upgraded.value<int>("PRAGMA user_version"), 5);
  EXPECT_EQ(getAllIngredients(upgraded).at(0).quantity, 7);
}

TEST_F(SavedGameTest, AFileThatCannotBeUsedIsNamedAndLeftAlone) {
  // The step to version 4 succeeds and the next one fails.
  tamper(backToVersion3);
  // The column is already there when the upgrade wants to add it, so that step fails. The file
  // must then still be at version 3, which means that the finished step to version 4 is undone as
  // well.
  tamper({"ALTER TABLE itemTable ADD COLUMN ingredientId"});
  expectRefusedAndUntouched("duplicate column");

  // One above the current version 5: a file from a later game is refused and not downgraded.
  tamper({"PRAGMA user_version = 6"});
  expectRefusedAndUntouched("newer version");

  tamper({"PRAGMA user_version = 5", R"(UPDATE settingsTable SET settings = '{"totalCoin":"many"}')"});
  expectRefusedAndUntouched("settings are damaged");

  std::string bytes = device::readFile(file).value();
  // Overwrites 9000 bytes in the middle and leaves the header intact, so the file still looks like
  // a database. The stretch is longer than two pages of 4096 bytes and so ruins at least one
  // completely.
  bytes.replace(bytes.size() / 2, 9000, 9000, 'x');
  ASSERT_TRUE(device::writeFileAtomically(file, bytes));
  expectRefusedAndUntouched("");

  ASSERT_TRUE(device::writeFileAtomically(file, "Dear diary, this is no saved game."));
  expectRefusedAndUntouched("not a database");

  // A name that would lead out of the save folder is refused.
  EXPECT_THROW(reopened("fb/../../elsewhere"), sqlite::DatabaseError);
}

TEST_F(SavedGameTest, TheSettingsSurviveARestart) {
  // Coins may fall below zero: 1000 - 1200.5 leaves -200.5.
  db.addCoin(-1200.5);
  db.addXp(2.9);
  // Together with the 2.9 before, this gives 3,000,000,002: the fraction is dropped, and the total
  // no longer fits into 32 bits.
  db.addXp(3e9);
  db.setUserLanguage("ja");
  db.incrementEnter();
  db.set(&DbSettings::musicState, SwitchState::Off);
  db.set(&DbSettings::ranTut, std::vector{1, 2});
  db.set(&DbSettings::staminaEndTime, 0);

  EXPECT_EQ(db.getTotalCoin(), -200.5);
  EXPECT_EQ(db.getUserXp(), 3'000'000'002);
  EXPECT_EQ(reopened().dbSettings, db.dbSettings);
}

TEST_F(SavedGameTest, AnotherFileInheritsTheSettingsAndACopyEverything) {
  earn(db, Currency::Diamond, 4);
  db.set(&DbSettings::pendingPush, PendingPush{.requestId = "a"});

  // moveTo takes everything along, including the journal and the pending push. The stock change
  // after it belongs to the new file alone, which is why the first file still lists only the
  // diamonds at the end.
  db.moveTo("fb1");
  changeStock(db, "ingredient_3", 2);
  DbManager copy = reopened("fb1");
  EXPECT_THAT(journalOf(copy), ElementsAre("diamond 4", "ingredient_3 2"));
  EXPECT_TRUE(copy.dbSettings.pendingPush);

  // init on a new name takes over balances, here 5 + 4 = 9 diamonds, but starts with an empty
  // journal and no pending push, as those belong to the file left behind.
  db.init("fb2");
  EXPECT_THAT(journalOf(db), IsEmpty());
  EXPECT_EQ(reopened("fb2").getTotalDiamond(), 9);
  EXPECT_FALSE(db.dbSettings.pendingPush);

  DbManager first = reopened();
  EXPECT_THAT(journalOf(first), ElementsAre("diamond 4"));
}

TEST_F(SavedGameTest, APaymentNeedsTheWholePriceAndIsJournalledWithItsGoods) {
  // With 5 diamonds a price of 6 is refused before the goods are handed out, so the callback must
  // not run.
  EXPECT_FALSE(tryPay(db, Currency::Diamond, 6, [] { FAIL(); }));
  EXPECT_TRUE(tryPay(db, Currency::Diamond, 5, [&] { addFridgeSlots(db, 3); }));
  EXPECT_TRUE(tryPay(db, Currency::PalPoint, 5, [&] { changeStock(db, "ingredient_3", 25); }));
  sellIngredient(db, item("ingredient_3"), 12.5);

  // The price is noted before its goods, and a sale notes the stock leaving before the coins
  // arriving.
  EXPECT_THAT(journalOf(db), ElementsAre("diamond -5", "addFridge 3", "palPoint -5", "ingredient_3 25",
                                         "ingredient_3 -25", "coin 12.5"));
  const DbSettings saved = reopened().dbSettings;
  EXPECT_EQ(std::tie(saved.totalDiamond, saved.totalFridgeSlot, saved.totalPalPoint, saved.totalCoin),
            std::tuple(0, 12, 45, 1012.5));
  EXPECT_EQ(item("ingredient_3").quantity, 0);
}

TEST_F(SavedGameTest, OnAFullDiskNothingOfAnEventIsKeptAndThePlayerIsToldEachTime) {
  engine::Scope scope;
  int warnings = 0;
  db.saveFailed.connect(scope, [&] { ++warnings; });
  // SQLite does not go below the present size, so this limit freezes the file at the pages it has.
  db.value<int>("PRAGMA max_page_count = 1");

  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_FALSE(tryPay(db, Currency::Diamond, 2, [&] {
      // The large entry needs new pages and makes the event fail. The diamonds and stock of the
      // same event must be taken back too, in memory as well as in the file.
      registerOperation(db, "large", std::string(100'000, 'x'));
      changeStock(db, "ingredient_3", 10);
    }));
  }
  EXPECT_EQ(warnings, 2);
  EXPECT_EQ(db.getTotalDiamond(), 5);
  EXPECT_EQ(item("ingredient_3").quantity, 0);
  EXPECT_THAT(journalOf(db), IsEmpty());

  // A small payment fits into the existing pages, so the earlier failures must not have left the
  // connection stuck in a broken transaction.
  EXPECT_TRUE(tryPay(db, Currency::Diamond, 2));
  EXPECT_EQ(reopened().getTotalDiamond(), 3);
}

TEST_F(SavedGameTest, AnEventIsNotInTheFileUntilItIsWhole) {
  try {
    const Transaction transaction(db);
    earn(db, Currency::Coin, 10);
    // The second connection still sees 1000 coins while the event is open. The exception then
    // leaves the scope before the event is complete, and the transaction takes back the 10 coins.
    EXPECT_EQ(reopened().getTotalCoin(), 1000);
    throw std::runtime_error("interrupted");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(db.getTotalCoin(), 1000);
  EXPECT_THAT(journalOf(db), IsEmpty());
}

TEST_F(SavedGameTest, EveryEventOfALongDayIsKeptWhileItsLogIsWrittenBack) {
  // Five times what starts a checkpoint, written faster than any day writes.
  for (int event = 0; event < 5000; ++event) {
    const Transaction transaction(db);
    changeStock(db, "ingredient_3", 1);
    earn(db, Currency::Coin, 0.5);
  }
  // A log frame is one page of 4096 bytes with a header of 24. Each event changes the journal, the
  // item and the settings, so 5000 events would fill at least 15,000 frames if the log were never
  // reused; the limit is 6000.
  constexpr std::uintmax_t kFrameSize = 4096 + 24;
  EXPECT_LT(std::filesystem::file_size(file.string() + "-wal"), 6000 * kFrameSize);

  DbManager again = reopened();
  // Two journal rows for each event make 10,000, and 5000 times 0.5 on top of the first 1000 coins
  // makes 3500.
  EXPECT_EQ(again.value<int>("SELECT COUNT(*) FROM parseCacheTable"), 10'000);
  EXPECT_EQ(again.getTotalCoin(), 3500);
  EXPECT_EQ(again.value<int>("SELECT quantity FROM itemTable WHERE itemId = 'ingredient_3'"), 5000);
  EXPECT_EQ(again.value<std::string>("PRAGMA integrity_check"), "ok");
}

TEST_F(SavedGameTest, TheFridgeHoldsWhatLearnedDishesNeedWithThoseInUseFirst) {
  learnDish(db, "nigiri_1");
  learnDish(db, "nigiri_2");
  setStock(db, "ingredient_1", 5);
  setStock(db, "ingredient_3", 5, /*inUse=*/false);
  // No learned dish needs this ingredient, so both lists leave it out. The count of those in use
  // still includes it and gives 2, while the list of those in use holds only the shrimp.
  setStock(db, "ingredient_12", 5);

  const auto named = [](const char* refName) { return testing::Field(&ItemRecord::refName, refName); };
  EXPECT_THAT(getAllIngredients(db), ElementsAre(named("shrimp"), named("egg")));
  EXPECT_THAT(getInUseIngredients(db), ElementsAre(named("shrimp")));
  EXPECT_EQ(getInUseIngredientCount(db), 2);
  // The query has no ORDER BY: dishes brings its own order, in which nigiri comes before gunkan,
  // unlike the alphabet.
  EXPECT_THAT(db.all<std::string>("SELECT itemId FROM dishes WHERE itemId IN ('gunkan_3', 'nigiri_1')"),
              ElementsAre("nigiri_1", "gunkan_3"));
}

TEST_F(SavedGameTest, UnlockingACountryTouchesOnlyItsOwnRow) {
  // The text must be taken as a plain name that matches nothing. Pasted into the SQL, its OR part
  // would be true for each row and unlock every country.
  EXPECT_FALSE(unlockCountry(db, "atlantis' OR '1' = '1"));
  EXPECT_FALSE(isCountryUnlocked(db, 2));

  EXPECT_EQ(unlockCountry(db, "korea")->regionId, "region_2");
  EXPECT_THAT(getUnlockedCountries(db), ElementsAre(1, 2));
  EXPECT_FALSE(isCountryCompleted(db, 2));

  // Beating the boss is recorded on a stage row, and that one row completes country 1. Country 2
  // is unlocked but has no such row, so it is not complete.
  db.run("UPDATE regionTable SET beatBoss = 1 WHERE regionId = 'region_1_1'");
  EXPECT_TRUE(isCountryCompleted(db, 1));
}

}  // namespace
}  // namespace game
