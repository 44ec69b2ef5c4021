#pragma once

#include "backend/Context.h"

namespace backend {

/// Proposes helpers for a day: players who are friends, then the chefs nearest to the wanted experience, a few
/// strangers among them, and last the built-in helpers. Never the asking player, and nobody on the ignore list.
Json proposeHelpers(const Context& context, const std::string& askingUserId, const Json& parameters);

}  // namespace backend
