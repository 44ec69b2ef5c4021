#pragma once

namespace game {

class DbManager;

enum class IngredientStatus { NoIngredient, LowIngredient, EnoughIngredient };

/// Whether the ingredients that the next day would be served from will last it.
IngredientStatus getLowIngredients(DbManager& db);

}  // namespace game
