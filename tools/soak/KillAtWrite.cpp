/*
 * Counts the changes to SQLite's files in a watcher, which ends the process at the chosen one.
 */
#include "soak/KillAtWrite.h"

#include <unistd.h>

#include <csignal>
#include <thread>

#include "support/game/SqliteFiles.h"

namespace soak {

void killAtWrite(long count) {
  game::watchSqliteFiles(
      [writer = std::this_thread::get_id(), count, written = 0L](game::FileChange change, std::string_view) mutable {
        const bool counts = change != game::FileChange::sharedMemoryGrowth && std::this_thread::get_id() == writer;
        // With a `count` of 3, two changes go through and the third is never made.
        if (counts && ++written == count) ::kill(::getpid(), SIGKILL);
        return std::optional<game::FileRefusal>();
      });
}

}  // namespace soak
