#pragma once

#include <netinet/in.h>

#include <atomic>
#include <vector>

#include "load/Figures.h"
#include "load/Stop.h"

namespace load {

/// Fewer than the server allows from one address.
inline constexpr int kSocketsPerAddress = 16;

/// Connections that send nothing, or a header line every 2 s, from the address groups from `firstGroup` on, until
/// `end` or the stop, spread evenly over the servers on `ports`. Each one that a server closes is opened again; `cut`
/// counts the slow ones.
void makeNoise(int idle, int slow, const std::vector<int>& ports, int firstGroup, Clock::time_point end,
               const Stop& stop, std::atomic<int>& cut);

/// A plain request to each of the servers on `ports`, on a connection of its own, ten times a second and at least
/// once until `end` or the stop, counted as `kPlainKind`.
void probe(const std::vector<int>& ports, in_addr from, Clock::time_point end, const Stop& stop, Latencies& latencies);

}  // namespace load
