/*
 * Starts servers on a data folder of their own to check that a restart narrows file modes left too
 * wide, and that a second server is refused while the first runs on.
 */
#include <sys/stat.h>

#include "Wire.h"

namespace backend::test {
namespace {

namespace fs = std::filesystem;

using BackendFolder = Wire;

unsigned modeOf(const fs::path& path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  // The mask drops the file type bits, leaving plain permissions such as 0700.
  return status.st_mode & 0777;
}

TEST_F(BackendFolder, KeepsItsFilesFromOtherUsersAndFromASecondServer) {
  if (onPostgresql()) GTEST_SKIP() << "the database lies outside the folder";
  options.dataFolder = folder / "data";
  restart();
  const Player ann = signUp("ann");
  server.reset();
  // As an earlier server left them.
  fs::permissions(options.dataFolder, fs::perms(0755));
  fs::permissions(options.dataFolder / "backend.db", fs::perms(0644));

  restart();
  // A write, so that the database's `-wal` and `-shm` files exist when their modes are read.
  signUp("bob");
  EXPECT_EQ(modeOf(options.dataFolder), 0700);
  for (const char* name : {"backend.db", "backend.db-wal", "backend.db-shm", "backend.lock"}) {
    EXPECT_EQ(modeOf(options.dataFolder / name), 0600) << name;
  }

  EXPECT_THAT([&] { Server second(options); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already using " + folder.string())));
  EXPECT_EQ(recordOf(ann)["username"], "ann");
  // Stopping must release the folder, or this restart would be refused too.
  server.reset();
  restart();
  EXPECT_EQ(recordOf(ann)["username"], "ann");
}

}  // namespace
}  // namespace backend::test
