/*
 * Builds a card from the top down: picture, level and name, then a row for each lent dish.
 * Everything is placed around the card's centre. The highlight is made hidden, for the owner to
 * switch with the touch.
 */
#include "game/scenes/social/selectHelper/HelperCard.h"

#include "game/rules/Format.h"
#include "game/rules/LentDishes.h"
#include "game/rules/LevelHelper.h"
#include "game/rules/Scoring.h"

namespace game {
namespace {

constexpr double kPhotoSide = 30;

/// The names of dish pictures come from the backend, which may know dishes that this version does not.
bool hasPicture(const DisplayObject& onStage, std::string_view imgName) {
  return onStage.stage().assets.imageExists(dishPicturePath(imgName));
}

// An id with an underscore is taken as the name of a dish picture, and one without as the id of a
// profile picture.
void addPhoto(Group& place, const std::string& facebookId, const ProfilePictures& pictures) {
  if (facebookId.find('_') == std::string::npos) {
    pictures.add(place, facebookId, kPhotoSide);
    return;
  }
  place.add<Rectangle>(Vec2{kPhotoSide, kPhotoSide}, rgb(255, 250, 240));
  // A dish without a picture leaves the plain square.
  if (!hasPicture(place, facebookId)) return;
  // A dish picture is wider than high; its empty margins are cut off so that it need not be squeezed.
  place.clip = Box::around({}, {kPhotoSide, kPhotoSide});
  // The scale is about 0.26; what still reaches beyond the square of 30 is clipped.
  addDishPicture(place, facebookId).scaled(kPhotoSide / 117);
}

}  // namespace

HelperCard::HelperCard(engine::Stage& stage, const HelperRecord& helper, const LevelDesign& levelDesign,
                       const ProfilePictures& pictures)
    : Fluent(stage) {
  const ImageSheet sheet = stage.assets.sheet(kHelperSheet);
  const auto& paper = add<Image>(sheet["friend_card"]);
  addPhoto(add<Group>().at(0, -58), helper.facebookId, pictures);
  add<Image>(sheet["user_frame"]).scaled(0.65).at(0, -58);
  // A level that came with the helper goes before the one worked out from their XP.
  addLevelMark(*this, helper.level.value_or(getLevelByXp(helper.userXp))).at(18, -47);
  addText(*this, helper.lastName, primary(12, kInk).fitted(80)).at(0, -33);

  // Rows follow 31 apart, at -10, 21, 52 and so on.
  double rowY = -10;
  for (const ItemRecord& dish : lentDishes(helper, levelDesign)) {
    addDish(dish, levelDesign.decimalCount, rowY);
    rowY += 31;
  }
  // Added last, so that it lies over the whole card.
  highlight = add<Rectangle>(Vec2{paper.width(), paper.height()}, rgb(100, 100, 100, 90)).rounded(9).hidden();
}

void HelperCard::addDish(const ItemRecord& dish, int decimalCount, double rowY) {
  auto& row = add<Group>().at(0, rowY);
  // Without a picture the level label is left out too, but the row keeps its place and its price.
  if (hasPicture(row, dish.imgName)) {
    addDishPicture(row, dish.imgName).scaled(0.3).at(-19, 0);
    row.add<Rectangle>(Vec2{30, 14}, rgb(76, 150, 44)).rounded(7).at(18, -7);
    addText(row, "lv" + std::to_string(dish.curLevel), secondary(11.5).fitted(28)).at(18, -7.5);
  }
  const int price = getServingPrice(dish.price, dish.curLevel, dish.maxLevel);
  addText(row, format_num(price, decimalCount, "G$"), secondary(11.5, kInk).fitted(42)).anchored(anchor::left).at(2, 8);
}

}  // namespace game
