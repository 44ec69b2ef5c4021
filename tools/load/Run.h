#pragma once

#include <ostream>

#include "load/Settings.h"

namespace load {

/// Starts the servers, makes the accounts, lets the players play beside the idle and slow connections, and writes
/// what it measured to `out` as `name value` lines.
void run(const Settings& settings, std::ostream& out);

}  // namespace load
