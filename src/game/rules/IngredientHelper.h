#pragma once

namespace game {

class DbManager;

enum class IngredientStatus { NoIngredient, LowIngredient, EnoughIngredient };

/// Whether the ingredients that the next day would be served from will last it.
IngredientStatus getLowIngredients(DbManager& db);

/// How many kinds the fridge holds beyond its slots. Above 0 it bars a day and a draw.
int getFridgeExcess(DbManager& db);

}  // namespace game
