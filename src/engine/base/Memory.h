#pragma once

namespace engine {

/// Gives the pages that the heap holds free back to the system. Pictures and screens come and go in pieces of every
/// size, and the allocator would otherwise keep the holes that they leave for the rest of the sitting. It takes about
/// a millisecond, so it belongs to a moment when nothing moves.
void handBackFreeMemory();

}  // namespace engine
