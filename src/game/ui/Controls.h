#pragma once

// The pieces that views are laid out from. Each adds to a parent and returns what it added, ready for `.at(x, y)`.
// Labels are white on buttons and title bars, and dark on boards.

#include "game/config/Edition.h"
#include "game/ui/Bounce.h"
#include "game/ui/Style.h"

namespace game {

class I18n;

/// The atlases that many screens share, for `stage.assets.sheet`.
inline constexpr char kGameUiSheet[] = "game/game_ui";
inline constexpr char kMainMenuUiSheet[] = "mainMenu/mainMenu_ui";
inline constexpr char kButtonsSheet[] = "mainMenu/mainMenu_buttons";
inline constexpr char kStagesSheet[] = "mainMenu/mainMenu_stages";
inline constexpr char kInviteSheet[] = "invite/invite_ui";
inline constexpr char kTableItemSheet[] = "table/table_item";
inline constexpr char kFilletSheet[] = "containerFillets/containerFillet_1";
inline constexpr char kSenseiUiSheet[] = "sensei/sensei_ui";

/// The atlas of the world map's countries, or of another edition's cities, each under the `refName` of the country
/// whose place it takes on that edition's map.
constexpr const char* countrySheetOf(Edition edition) {
  switch (edition) {
    case Edition::Japan: return "country/country_japan";
    case Edition::Korea: return "country/country_korea";
    case Edition::Taiwan: return "country/country_taiwan";
    case Edition::China: return "country/country_china";
    case Edition::World: break;
  }
  return "country/country_world";
}

/// The red board, 320 by 231, of the dialogs about friends and offers.
inline constexpr char kFriendsBoard[] = "assets/images/main/ui/friends_board.png";

/// Masks for `addShineToButton`.
inline constexpr char kFacebookMask[] = "assets/images/main/mask/facebook_mask.png";
inline constexpr char kLongBtnMask[] = "assets/images/main/mask/longBtn_mask.png";

/// A frame of the atlas that dialogs share.
Frame gameUiFrame(const DisplayObject& onStage, std::string_view name);

Text& addText(Group& parent, std::string text, const engine::TextStyle& style);

/// For titles and labels on busy backgrounds. A style that names no outline gets a black one of one unit.
Text& newOutlineText(Group& parent, std::string text, const Style& style);

/// A text on a dark rounded plate, which keeps it legible over a busy picture or over other text. The group is the
/// plate's, centred on the text.
Group& addTextPlate(Group& parent, std::string text, const engine::TextStyle& style);

/// A line along the text's lower edge, in the text's parent.
void addUnderline(const Text& text, Color color = kBlack);

/// A label shrinks to fit its button.
Button& addButton(Group& parent, const ImageSheet& sheet, std::string_view frame, std::string_view pressedFrame,
                  std::string label = {}, const engine::TextStyle& style = primary(15));

/// The back button, in its place at the top right of the screen.
Button& renderBackBtn(Group& parent);

/// The round cross, named "closeBtn"; given a board of the same parent, on that board's top right corner.
Button& addCloseButton(Group& parent);
Button& addCloseButton(Group& parent, const DisplayObject& board);

/// A dialog's title in outlined gold.
Text& addBoardTitle(Group& parent, std::string text, double maxWidth, double size = 26);

/// A small arrow that sways without end, pointing left at the button beside it.
Image& addPointingArrow(Group& parent, Vec2 position);

/// A black sheet over the whole screen that swallows input. The parent's origin is the screen's.
Rectangle& addDimLayer(Group& parent, double opacity);

/// Lays a frame side by side from `left` to `right`, its centres at y = 0 of the group returned.
Group& addTileStrip(Group& parent, const Frame& tile, double left, double right, double overlap = 0);

/// The same across the whole screen.
Group& addTileStrip(Group& parent, const Frame& tile, double overlap = 0);

/// Covers the whole screen with a frame.
Group& addTiledBackdrop(Group& parent, const Frame& tile);

/// A button with a light that sweeps across it.
class ShinyButton : public engine::Fluent<ShinyButton, Group> {
public:
  ShinyButton(engine::Stage& stage, DisplayObject& button, std::string_view maskFile);

  void removeShine() { stripe_.remove(); }

private:
  void sweep(double reach);

  Ref<Image> stripe_;
};

/// The group takes the button's place, and holds it at its origin.
ShinyButton& addShineToButton(DisplayObject& button, std::string_view maskFile);

/// Writes a price and a diamond on a button. The group takes the button's place, and holds it at its origin.
Group& renderBtnWithDiamond(DisplayObject& button, std::string text);

/// What a login earns, and a diamond; both together are at most `maxWidth` wide.
Group& renderFacebookLoginRewardText(Group& parent, const I18n& i18n, int facebookLoginReward, double maxWidth = 200);

/// A finished or partly built dish, and a part as it is dragged or lies on the mat.
std::string dishPicturePath(std::string_view imgName);
std::string filletPicturePath(std::string_view part);

/// 155 by 117 until it is scaled.
Image& addDishPicture(Group& parent, std::string_view imgName);

/// An ingredient lying in its container, as the fridge and the capsule machine show it.
Group& addIngredientContainer(Group& parent, std::string_view storeImg);

/// The same as it stands on the sushi table: sunk into a container frame, and cut to its opening.
Group& addTableContainer(Group& parent, std::string_view storeImg, std::string_view container = "container_cn");

}  // namespace game
