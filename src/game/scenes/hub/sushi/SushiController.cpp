/*
 * Shows one dish on a board with its picture, its name and a row of its parts. The row needs no
 * recipe data of its own: the picture name is split at the underscores, and each piece picks the
 * image to draw.
 */
#include "game/scenes/hub/sushi/SushiController.h"

#include <sstream>

#include "game/i18n/I18n.h"
#include "game/scenes/SceneParams.h"
#include "game/ui/Controls.h"

namespace game {
namespace {

constexpr double kPartDistance = 70;

/// The parts that a dish's picture name spells, without the mat that only rolls up what lies under the rice.
std::vector<std::string> shownPartsOf(const std::string& imgName) {
  std::vector<std::string> parts;
  std::istringstream recipe(imgName);
  for (std::string part; std::getline(recipe, part, '_');) {
    // The mat is dropped only when rice follows it directly: "seaweed_mat_rice" gives seaweed and
    // rice, while a mat before anything else stays.
    if (part == "rice" && !parts.empty() && parts.back() == "mat") parts.pop_back();
    parts.push_back(part);
  }
  return parts;
}

void addPart(Group& place, const std::string& part) {
  const ImageSheet table = place.stage().assets.sheet(kTableItemSheet);
  if (part == "rice" || part == "seaweed") {
    // The negative x scale mirrors the picture.
    place.add<Image>(table[part]).scaled(-0.78, 0.78);
  } else if (part == "mat") {
    place.add<Image>(table["mat_spread"]).scaled(0.4);
  } else {
    addIngredientContainer(place, part + "_container");
  }
}

Group& addRecipeRow(Group& parent, const std::string& imgName) {
  auto& row = parent.add<Group>().named("recipe");
  const auto parts = shownPartsOf(imgName);
  // Centres the row on 0: three parts stand at -70, 0 and 70, two at -35 and 35. The cast keeps
  // the subtraction from wrapping round, since size() is unsigned.
  double x = kPartDistance * (1 - static_cast<double>(parts.size())) / 2;
  for (const std::string& part : parts) {
    addPart(row.add<Group>().at(x, 0), part);
    x += kPartDistance;
  }
  return row;
}

}  // namespace

void SushiController::createScene() {
  const ItemRecord& sushi = params<SushiParams>()->sushi;
  addDimLayer(*this, 0.5);
  auto& board = add<Group>().at(screen.center());
  const auto& box = board.add<Image>(gameUiFrame(board, "big_box"));
  board.add<Image>(stage().assets.sheet(kTableItemSheet)["geta"]).at(0, -40);
  addDishPicture(board, sushi.imgName).at(0, -50);
  addBoardTitle(board, i18n.displayName(sushi.itemId, sushi.name), 270, 25).at(0, 24);
  addRecipeRow(board, sushi.imgName).at(0, 72);
  answerWith(addCloseButton(board, box), [this] { hide(); });
}

}  // namespace game
