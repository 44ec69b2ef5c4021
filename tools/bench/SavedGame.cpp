#include "support/SavedGame.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "bench/Benchmarks.h"
#include "bench/Measure.h"
#include "game/db/Ledger.h"

namespace bench {
namespace {

using namespace game;
using namespace std::chrono_literals;

constexpr int kNewFiles = 30;
constexpr int kEvents = 2000;

/// What a first start does before the doors open: a file made, every table created and every seed written.
void measureNewFiles() {
  const TempFolder folder;
  const LevelDesign levelDesign;
  Samples creations;
  for (int file = 0; file < kNewFiles; ++file) {
    DbManager db(folder.path(), shippedTables(), levelDesign);
    creations.time([&] { db.init("data" + std::to_string(file) + ".db"); });
  }
  report("db_new_file_ms_mean", creations.mean());
  report("db_new_file_ms_max", creations.percentile(1));
}

/// What a tap on a container writes during a day: a stock, a balance and their journal rows, in one transaction. A day
/// has a few of them a second; these come a millisecond apart.
void measureEvents() {
  SavedGame game;
  Samples events;
  for (int event = 0; event < kEvents; ++event) {
    std::this_thread::sleep_for(1ms);
    events.time([&] {
      const Transaction transaction(game.db);
      changeStock(game.db, "ingredient_3", event % 2 ? 1 : -1);
      earn(game.db, Currency::Coin, 1.5);
    });
  }
  report("db_event_ms_p99", events.percentile(0.99));
  report("db_event_ms_max", events.percentile(1));
}

}  // namespace

void savedGame() {
  measureNewFiles();
  measureEvents();
}

}  // namespace bench
