#include "soak/Kinds.h"

#include <stdexcept>

namespace soak {
namespace {

// clang-format off
constexpr Kind kKinds[] = {
    {"flaky", soakFlakyBackend, 40},
    {"mutated", soakMutatedRequests},
    {"touches", soakRandomTouches, 100},
    {"killed", soakKills},
    {"campaign", soakCampaign, 2},
    {"pace", soakPace},
};
// clang-format on

}  // namespace

std::span<const Kind> allKinds() {
  return kKinds;
}

void require(bool holds, const std::string& complaint) {
  if (!holds) throw std::runtime_error(complaint);
}

}  // namespace soak
