/*
 * Draws one fault from six numbers; both 5 and 6 give a delay, of 50 ms up to the longest one
 * allowed.
 */
#include "soak/Faults.h"

namespace soak {

device::Fate anyFault(engine::Random& random, engine::Millis longestDelay) {
  using device::Fate;
  switch (random.between(1, 6)) {
    case 1: return Fate::loseRequest();
    case 2: return Fate::loseAnswer();
    case 3: return Fate::refuse();
    case 4: return Fate::garble();
    default: return Fate::delayed(1ms * random.between(50, static_cast<int>(longestDelay.count())));
  }
}

}  // namespace soak
