#pragma once

#include <netinet/in.h>

#include <atomic>

#include "load/Figures.h"

namespace load {

/// Fewer than the server allows from one address.
inline constexpr int kSocketsPerAddress = 16;

/// Connections that send nothing, or a header line every 2 s, from the address groups from `firstGroup` on, until
/// `end`. Each one that the server closes is opened again; `cut` counts the slow ones.
void makeNoise(int idle, int slow, int port, int firstGroup, Clock::time_point end, std::atomic<int>& cut);

/// A plain request on a connection of its own, ten times a second, counted as `kPlainKind`.
void probe(int port, in_addr from, Clock::time_point end, Latencies& latencies);

}  // namespace load
