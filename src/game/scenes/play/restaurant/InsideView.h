#pragma once

#include <vector>

#include "game/db/Records.h"
#include "game/scenes/play/restaurant/DecoMapper.h"

namespace engine {
class Particles;
}

namespace game {

/// The back wall with the decorations in use. It stands on the parent's origin and fills the screen's upper half.
Group& renderShop(Group& parent, const DecoMapper& mapper, const std::vector<DecorationRecord>& decorations,
                  engine::Particles& particles);

}  // namespace game
