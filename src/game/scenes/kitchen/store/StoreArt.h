#pragma once

#include "game/ui/Display.h"

namespace game {

inline constexpr char kStoreUiSheet[] = "store/store_ui";

/// The store's picture of a decoration, from whichever country's atlas holds it.
Frame storeDecoMapper(engine::Assets& assets, std::string_view storeImg);

/// The small button at the foot of a card. It answers to a finger that lands a little beside it too.
Button& addCardButton(Group& parent, const ImageSheet& storeUi, std::string label);

}  // namespace game
