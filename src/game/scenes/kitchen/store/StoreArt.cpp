/*
 * Looks up decoration pictures across the countries' atlases and builds the small button that the
 * store's cards share.
 */
#include "game/scenes/kitchen/store/StoreArt.h"

#include "game/ui/Controls.h"

namespace game {

Frame storeDecoMapper(engine::Assets& assets, std::string_view storeImg) {
  for (const char* atlas : {"store/store_japan", "store/store_korea", "store/store_taiwan"}) {
    // A miss here only moves the search on. The last atlas is indexed directly, as no other is
    // left to try.
    if (const auto frame = assets.sheet(atlas).find(storeImg)) return *frame;
  }
  return assets.sheet("store/store_china")[storeImg];
}

Button& addCardButton(Group& parent, const ImageSheet& storeUi, std::string label) {
  auto& button = addButton(parent, storeUi, "btn_diamond_on", "btn_diamond_press", std::move(label), primary(10));
  button.addHitArea({72, 24});
  return button;
}

}  // namespace game
