#pragma once

namespace soak {

/// From now on this process kills itself with SIGKILL just before the thread that calls this makes its `count`th
/// write, sync or truncation of a file of SQLite's, where a kill does the most harm. The writes of other threads, such
/// as the one that writes the log back into the saved game, are not counted, so that the same count falls on the same
/// moment of the same work. Only files that are opened after the call are watched.
void killAtWrite(long count);

}  // namespace soak
