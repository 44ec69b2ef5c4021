/*
 * Finds dishes in the database by their picture's name and prices them, finished or not.
 */
#include "game/scenes/play/table/SushiTableModel.h"

#include "game/db/DbManager.h"
#include "game/rules/DishNaming.h"

namespace game {
namespace {

constexpr double kStaplePrice = 100;

std::vector<ItemRecord> dishesNamed(DbManager& db, std::string_view imgName) {
  auto dishes = db.all<ItemRecord>("SELECT * FROM dishes WHERE instr(others, ?)", imgName);
  // The query also returns dishes whose text merely contains the name, and only exact matches may
  // stay.
  std::erase_if(dishes, [&](const ItemRecord& dish) { return dish.imgName != imgName; });
  return dishes;
}

}  // namespace

std::optional<ItemRecord> getSushiByName(DbManager& db, std::string_view imgName) {
  auto dishes = dishesNamed(db, imgName);
  if (dishes.empty()) return std::nullopt;
  return std::move(dishes.front());
}

double getSushiPrice(DbManager& db, std::string_view imgName) {
  double price = 0;
  // An unfinished dish matches no record, so it costs its staples alone: 200 with both, each
  // counted once.
  for (const ItemRecord& dish : dishesNamed(db, imgName)) price += dish.price;
  for (const char* staple : {kRice, kSeaweed}) {
    if (imgName.find(staple) != std::string_view::npos) price += kStaplePrice;
  }
  return price;
}

}  // namespace game
