#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string_view>

namespace baker {

/// Runs `job` for 0 to `count` - 1 on all cores. A job that fails does not stop the others: one BakeError names
/// every failure at the end.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job);

/// The same, telling `log` after each tenth of the jobs how far the `task` has come.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job, std::string_view task,
                std::ostream& log);

}  // namespace baker
