#pragma once

#include "engine/base/Random.h"
#include "support/device/ScriptedHttp.h"

namespace soak {

/// One of the ways in which an answer goes wrong: its request or the answer is lost, it is refused or garbled, or it
/// comes late, by up to `longestDelay`.
device::Fate anyFault(engine::Random& random, engine::Millis longestDelay);

}  // namespace soak
