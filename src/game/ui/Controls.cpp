/*
 * Builds the small pieces that screens share, such as texts, buttons, plates, tiled strips and
 * pictures, and adds them to the parent given. Atlas frames are looked up through the stage of an
 * object passed in, so callers need only name the frame. Decorating a button works the other way
 * round: the button moves into a new group that takes over its position and depth, and the light
 * or the text with its diamond lies in front of it. Such groups can nest, and the button stays at
 * the back of each.
 */
#include "game/ui/Controls.h"

#include <algorithm>

#include "game/i18n/I18n.h"

namespace game {
namespace {

/// From the end of a text to the centre of the diamond behind it, and to that diamond's far edge.
constexpr double kDiamondDistance = 20;
constexpr double kDiamondRoom = 34;

Frame frameOf(const DisplayObject& onStage, std::string_view sheet, std::string_view name) {
  return onStage.stage().assets.sheet(sheet)[name];
}

/// Makes a group in an object's place, which then holds the object at its origin.
template <class Wrapper, class... Arguments>
Wrapper& wrap(DisplayObject& object, Arguments&&... arguments) {
  // The object must already have a parent, whose coordinates the wrapper takes over.
  Group& parent = *object.parent();
  // Taken while the object is still among the parent's children. Inserting the wrapper at this
  // index keeps the drawing order among the siblings.
  const auto index = parent.indexOf(object).value();
  auto& wrapper = parent.add<Wrapper>(std::forward<Arguments>(arguments)...);
  wrapper.at(object.position());
  parent.insert(wrapper, index);
  // At index 0 the object lies behind what the wrapper's constructor has added, such as the light
  // of a `ShinyButton`. `scaleOf` relies on this when it follows first children.
  wrapper.insert(object, 0);
  object.x = object.y = 0;
  return wrapper;
}

/// The scale of a button, which may lie at the back of groups that decorate it.
Vec2 scaleOf(const DisplayObject& button) {
  // Multiplies the scales down the chain of first children: a button at 0.8 in a group at 0.5
  // gives 0.4. An object that is no group, or an empty one, ends the chain with its own scale.
  const auto* group = dynamic_cast<const Group*>(&button);
  const Vec2 inner = group && !group->children().empty() ? scaleOf(*group->children().front()) : Vec2{1, 1};
  return {button.xScale * inner.x, button.yScale * inner.y};
}

/// The text is centred on the origin for as long as that leaves the diamond inside `room`, and then moves left.
void addTextAndDiamond(Group& group, std::string text, double room) {
  auto& label = addText(group, std::move(text), primary(20).fitted(room - kDiamondRoom));
  // With a room of 200, a text 100 wide stays at 0. One 150 wide gets 100 - 34 - 75 = -9, and its
  // diamond is centred at -9 + 75 + 20 = 86, so that its far edge meets the room's at 100.
  label.x = std::min(0.0, room / 2 - kDiamondRoom - label.width() / 2);
  group.add<Image>(gameUiFrame(group, "diamond")).at(label.x + label.width() / 2 + kDiamondDistance, 0);
}

// Each end starts the swing to the other side. The centre is handed on and not read from the
// object, so the arrow does not wander.
void sway(DisplayObject& object, double centre, double swing) {
  object.tweenTo(
      {.x = centre + swing, .ease = Ease::inOutQuad, .onComplete = [=, &object] { sway(object, centre, -swing); }});
}

}  // namespace

Frame gameUiFrame(const DisplayObject& onStage, std::string_view name) {
  return frameOf(onStage, kGameUiSheet, name);
}

Text& addText(Group& parent, std::string text, const engine::TextStyle& style) {
  return parent.add<Text>(std::move(text), style);
}

Text& newOutlineText(Group& parent, std::string text, const Style& style) {
  return addText(parent, std::move(text), style.outline > 0 ? style : style.outlined());
}

void addUnderline(const Text& text, Color color) {
  if (!text.parent()) return;
  // Measured once, in the parent's coordinates. A text that is changed or moved later leaves its
  // line behind.
  const Box box = text.boundsInParent();
  text.parent()->add<engine::Line>(Vec2{box.left, box.bottom}, Vec2{box.right, box.bottom}, color);
}

Button& addButton(Group& parent, const ImageSheet& sheet, std::string_view frame, std::string_view pressedFrame,
                  std::string label, const engine::TextStyle& style) {
  auto& button = parent.add<Button>(sheet[frame], sheet[pressedFrame]);
  return label.empty() ? button : button.labelled(std::move(label), style);
}

Button& renderBackBtn(Group& parent) {
  engine::Stage& stage = parent.stage();
  auto& button = addButton(parent, stage.assets.sheet(kGameUiSheet), "btn_back", "btn_back_press");
  return button.anchored(anchor::right).at(stage.screen.right() + 8, 30).named("backBtn");
}

Button& addCloseButton(Group& parent) {
  return addButton(parent, parent.stage().assets.sheet(kGameUiSheet), "btn_close_on", "btn_close_off")
      .named("closeBtn");
}

Button& addCloseButton(Group& parent, const DisplayObject& board) {
  const Box box = board.boundsInParent();
  return addCloseButton(parent).at(box.right - 8, box.top + 8);
}

Text& addBoardTitle(Group& parent, std::string text, double maxWidth, double size) {
  return addText(parent, std::move(text), primary(size, GOLDWHITEGRAD).outlined(2, kInk).shadowed().fitted(maxWidth));
}

Image& addPointingArrow(Group& parent, Vec2 position) {
  auto& arrow = parent.add<Image>(frameOf(parent, kMainMenuUiSheet, "move_arrow")).at(position).scaled(-1, 1);
  sway(arrow, position.x, 3);
  return arrow;
}

Group& addTextPlate(Group& parent, std::string text, const engine::TextStyle& style) {
  constexpr double kSideRoom = 18, kLineRoom = 10;
  auto& plate = parent.add<Group>();
  // The text comes first because the plate takes its size from it; the plate then has to be sent
  // to the back.
  const auto& letters = addText(plate, std::move(text), style);
  const Vec2 size{letters.width() + 2 * kSideRoom, letters.height() + kLineRoom};
  // Half the height gives fully round ends up to a height of 46. Taller plates keep a corner
  // radius of 23.
  const double rounding = std::min(size.y, 46.0) / 2;
  plate.add<Rectangle>(size, kInk.withAlpha(0.75f)).rounded(rounding).toBack();
  return plate;
}

Rectangle& addDimLayer(Group& parent, double opacity) {
  const engine::Screen& screen = parent.stage().screen;
  auto& dim = parent.add<Rectangle>(screen.visibleSize(), kBlack).at(screen.center()).withAlpha(opacity);
  dim.isHitTestable = true;
  dim.swallowInput();
  return dim;
}

Group& addTileStrip(Group& parent, const Frame& tile, double left, double right, double overlap) {
  auto& strip = parent.add<Group>();
  const double step = tile.size.x - overlap;
  // `x + overlap` is where the tile before ends, so tiles are added until one reaches `right`, and
  // the last may pass it. From 0 to 20 with tiles of 10 and an overlap of 1, they start at 0, 9
  // and 18. An overlap as wide as the tile adds none, since the loop would not advance.
  for (double x = left; step > 0 && x + overlap < right; x += step) strip.add<Image>(tile).at(x + tile.size.x / 2, 0);
  return strip;
}

Group& addTileStrip(Group& parent, const Frame& tile, double overlap) {
  const engine::Screen& screen = parent.stage().screen;
  return addTileStrip(parent, tile, screen.left() - overlap, screen.right() + overlap, overlap);
}

Group& addTiledBackdrop(Group& parent, const Frame& tile) {
  auto& backdrop = parent.add<Group>();
  // Rows are added while they start above the screen's lower edge. A tile without height adds
  // none, as `y` would stand still.
  for (double y = 0; tile.size.y > 0 && y < parent.stage().screen.height; y += tile.size.y) {
    addTileStrip(backdrop, tile).at(0, y + tile.size.y / 2);
  }
  return backdrop;
}

ShinyButton::ShinyButton(engine::Stage& stage, DisplayObject& button, std::string_view maskFile) : Fluent(stage) {
  // Only the light is masked, so that the button keeps its own soft edge.
  const Vec2 scale = scaleOf(button);
  // The group takes the button's full scale, so the mask and the stripe inside it are laid out in
  // the button's unscaled units.
  auto& light = add<Group>().masked(maskFile).scaled(scale.x, scale.y);
  stripe_ = light.add<Image>(gameUiFrame(*this, "loading_highlight")).rotated(70).withAlpha(0.6);
  // Dividing by the scale brings the width back to those units. A button seen 100 wide at scale
  // 0.5 is 200 wide there, so the light runs from -120 to 120 and starts and ends 20 beyond the
  // edges.
  sweep(0.6 * button.boundsInParent().width() / scale.x);
}

void ShinyButton::sweep(double reach) {
  stripe_->x = -reach;
  stripe_->tweenTo({.x = reach, .time = 3000ms, .delay = 500ms, .onComplete = [this, reach] { sweep(reach); }});
}

ShinyButton& addShineToButton(DisplayObject& button, std::string_view maskFile) {
  return wrap<ShinyButton>(button, button, maskFile);
}

Group& renderBtnWithDiamond(DisplayObject& button, std::string text) {
  auto& group = wrap<Group>(button);
  // Measured while the group holds nothing but the button, so the text cannot widen its own room.
  addTextAndDiamond(group, std::move(text), 0.92 * group.width());
  return group;
}

Group& renderFacebookLoginRewardText(Group& parent, const I18n& i18n, int facebookLoginReward, double maxWidth) {
  auto& group = parent.add<Group>();
  addTextAndDiamond(group, i18n("playwithfriendsrewardn", facebookLoginReward), maxWidth);
  return group;
}

std::string dishPicturePath(std::string_view imgName) {
  return "assets/images/sushis/" + std::string(imgName) + ".png";
}

std::string filletPicturePath(std::string_view part) {
  return "assets/images/dragFillets/" + std::string(part) + ".png";
}

Image& addDishPicture(Group& parent, std::string_view imgName) {
  return parent.add<Image>(dishPicturePath(imgName)).sized(155, 117);
}

Group& addIngredientContainer(Group& parent, std::string_view storeImg) {
  auto& group = parent.add<Group>();
  group.add<Image>(frameOf(parent, kTableItemSheet, "container_empty"));
  group.add<Image>(frameOf(parent, kFilletSheet, storeImg)).at(2, -3);
  return group;
}

Group& addTableContainer(Group& parent, std::string_view storeImg, std::string_view container) {
  auto& group = parent.add<Group>();
  group.add<Image>(frameOf(parent, kTableItemSheet, container));
  // Only the ingredient is masked; the container frame beneath it stays whole.
  group.add<Image>(frameOf(parent, kFilletSheet, storeImg))
      .at(2, -3)
      .masked("assets/images/game/mask/mask_container.png");
  return group;
}

}  // namespace game
