#pragma once

#include <vector>

#include "game/db/Records.h"

namespace game {

class Tutorial;

/// Picks `quantity` dishes, or one to three, from a list that is not empty. The picks follow from the second on the
/// clock alone. While the tutorial has a dish to teach, the order is that one dish.
std::vector<ItemRecord> takeOrder(const std::vector<ItemRecord>& orderSelection, std::optional<int> quantity,
                                  GameTime now, const Tutorial& tutorial);

}  // namespace game
