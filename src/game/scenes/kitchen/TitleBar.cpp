/*
 * Writes a screen's name centred at the top, alone or over a strip of tiles drawn first.
 */
#include "game/scenes/kitchen/TitleBar.h"

#include "game/ui/Controls.h"

namespace game {

Text& addScreenTitle(Group& parent, std::string title, double size) {
  const double width = parent.stage().screen.width;
  return addText(parent, std::move(title), primary(size, TITLECOLOR).outlined(2, kWhite).fitted(width - 180))
      .at(width / 2, 26);
}

Text& addTitleBar(Group& parent, const ImageSheet& sheet, std::string title, double size) {
  const Frame tile = sheet["title_bar"];
  // Sets the strip's lower edge at 60: a tile 80 high gets its middle at 20.
  addTileStrip(parent, tile).at(0, kTitleBarHeight + 4 - tile.size.y / 2);
  return addScreenTitle(parent, std::move(title), size);
}

}  // namespace game
