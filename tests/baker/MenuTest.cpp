#include <nlohmann/json.hpp>
#include <set>

#include "baker/Project.h"
#include "baker/source/Library.h"

namespace baker {
namespace {

using nlohmann::json;
using Names = std::set<std::string>;

/// The game's own art and content. The table accepts whatever name has a picture, so the set of pictures is a rule.
class Menu : public Project {
protected:
  Menu() {
    using enum std::filesystem::copy_options;
    for (const auto* folder : {"art", "content"}) {
      std::filesystem::copy(Path(TAMBERLO_SOURCE_DIR) / folder, root / folder, recursive | overwrite_existing);
    }
  }

  static Names picturesIn(const Library& library, const std::string& folder) {
    Names names;
    for (const auto* picture : library.pictures(folder)) names.insert(picture->fullName().substr(folder.size()));
    return names;
  }

  /// The dishes and the names on the way to them. A roll's steps are layers on the mat, not dishes.
  static Names dishesAndSteps(const json& dishes) {
    Names names;
    for (const auto& dish : dishes) {
      const std::string recipe = dish["imgName"];
      names.insert(recipe);
      if (recipe.starts_with("mat_")) continue;
      for (auto end = recipe.find('_'); end != std::string::npos; end = recipe.find('_', end + 1)) {
        names.insert(recipe.substr(0, end));
      }
    }
    return names;
  }
};

TEST_F(Menu, ANameHasAPictureOnlyIfItIsADishOrAStepAndANewDishIsOnlyARow) {
  const auto table = root / "content/gamedata/sushi.json";
  auto dishes = json::parse(readFile(table));
  // This one is already a step towards the belted egg nigiri.
  dishes.push_back({{"imgName", "rice_egg"}, {"ingredient", "ingredient_3"}});
  dishes.push_back({{"imgName", "seaweed_rice_aburitoro"}, {"ingredient", "ingredient_29"}});
  writeFile(table, dishes.dump());

  Names parts{"rice", "seaweed", "mat_rice", "mat_seaweed", "mat_seaweed_mat_rice"};
  for (const auto& ingredient : json::parse(readFile(root / "content/tables/ingredient.json"))) {
    parts.insert(ingredient["refName"].get<std::string>());
  }

  const Library library(root / ".");
  EXPECT_EQ(library.faults(), "");
  EXPECT_EQ(picturesIn(library, "images/sushis/"), dishesAndSteps(dishes));
  EXPECT_EQ(picturesIn(library, "images/dragFillets/"), parts);
}

}  // namespace
}  // namespace baker
