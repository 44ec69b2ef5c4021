#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

/// How many jobs the build was given: CMAKE_BUILD_PARALLEL_LEVEL, else the `-j` of the ninja that runs the baker, else
/// one for each core. `callers` are the command lines of the processes above, the nearest first.
std::size_t jobLimitOf(std::string_view parallelLevel, const std::vector<std::vector<std::string>>& callers,
                       std::size_t cores);

/// Runs `job` for 0 to `count` - 1 on as many threads as the build was given. A job that fails does not stop the
/// others: one BakeError names every failure at the end.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job);

/// The same, telling `log` after each tenth of the jobs how far the `task` has come.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job, std::string_view task,
                std::ostream& log);

}  // namespace baker
