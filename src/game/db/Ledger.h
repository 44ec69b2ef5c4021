#pragma once

// Changes of progress that the backend also keeps. Each makes the local change and its journal row in one transaction.

#include <functional>
#include <string>

#include "game/db/Records.h"

namespace game {

class DbManager;

/// Coins are fractional; the other two come in whole numbers.
enum class Currency { Coin, Diamond, PalPoint };

double balanceOf(const DbManager& db, Currency currency);

/// A balance equal to the price is enough.
bool canAfford(const DbManager& db, Currency currency, double price);

void earn(DbManager& db, Currency currency, double amount);

/// Charges the price and runs `deliver`, whose writes are saved together with the charge.
/// False, with nothing changed, when the balance is short or the purchase could not be saved.
[[nodiscard]] bool tryPay(DbManager& db, Currency currency, double price, const std::function<void()>& deliver = {});

/// The amount is rounded down.
void earnXp(DbManager& db, double amount);

void addFridgeSlots(DbManager& db, int count);

/// Adds pieces to an ingredient's stock, or takes them with a negative count.
void changeStock(DbManager& db, const std::string& ingredientId, int count);

/// Sells the ingredient's whole stock and takes it out of use.
void sellIngredient(DbManager& db, const ItemRecord& ingredient, double coins);

}  // namespace game
