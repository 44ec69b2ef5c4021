/*
 * Checks how jobLimitOf picks a job count: a numeric level wins, then the -j or --jobs of a ninja
 * among the callers, and otherwise the fallback, here 16.
 */
#include <gmock/gmock.h>

#include "baker/base/Jobs.h"

namespace baker {
namespace {

TEST(Jobs, TakeTheCountThatTheBuildWasGiven) {
  using Lines = std::vector<std::vector<std::string>>;
  // The ninja comes second, behind a shell, so the search must not stop at the first command line.
  const Lines ninja = {{"/bin/sh", "-c", "cd build && tamberlo-baker bake"}, {"/usr/bin/ninja", "-j", "3", "assets"}};
  const struct {
    const char* level;
    Lines callers;
    std::size_t jobs;
  } cases[] = {
      {"", ninja, 3},
      {"5", ninja, 5},
      {"", {{"ninja", "-j7"}}, 7},
      {"", {{"ninja", "--jobs", "2", "-C", "build"}}, 2},
      {"", {{"cmake", "--build", "-j", "9"}, {"ninja"}}, 16},
      {"", {{"make", "-j4"}}, 16},
      {"", {}, 16},
      {"none", {{"ninja", "-j", "0"}}, 16},
  };
  for (const auto& [level, callers, jobs] : cases) {
    EXPECT_EQ(jobLimitOf(level, callers, 16), jobs) << level << " " << callers.size();
  }
}

}  // namespace
}  // namespace baker
