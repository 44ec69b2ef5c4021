/*
 * Changes the player's balances, experience, fridge slots and ingredient stock, pairing each
 * change with a `registerOperation` call in one transaction. Larger operations are built from
 * smaller ones: `tryPay` charges through `earn` with a negative amount, and `sellIngredient` goes
 * through `changeStock` and then `earn`. Each opens its own transaction first, so the inner ones
 * nest in it.
 */
#include "game/db/Ledger.h"

#include <cmath>

#include "game/db/DbManager.h"
#include "game/db/Journal.h"
#include "game/db/Queries.h"

namespace game {

double balanceOf(const DbManager& db, Currency currency) {
  switch (currency) {
    case Currency::Coin: return db.getTotalCoin();
    case Currency::Diamond: return db.getTotalDiamond();
    case Currency::PalPoint: return db.getTotalPalPoint();
  }
  return 0;
}

bool canAfford(const DbManager& db, Currency currency, double price) {
  return balanceOf(db, currency) >= price;
}

void earn(DbManager& db, Currency currency, double amount) {
  const Transaction transaction(db);
  // The cast drops the fraction towards zero, 2.9 to 2 and -2.9 to -2, and balance and journal get
  // the same number. Coins skip it, since casting a double beyond the range of int is undefined.
  const int whole = currency == Currency::Coin ? 0 : static_cast<int>(amount);
  switch (currency) {
    case Currency::Coin:
      db.addCoin(amount);
      registerOperation(db, journal::kCoin, amount);
      break;
    case Currency::Diamond:
      db.addDiamond(whole);
      registerOperation(db, journal::kDiamond, whole);
      break;
    case Currency::PalPoint:
      db.addPalPoint(whole);
      registerOperation(db, journal::kPalPoint, whole);
      break;
  }
}

bool tryPay(DbManager& db, Currency currency, double price, const std::function<void()>& deliver) {
  if (!canAfford(db, currency, price)) return false;
  Transaction transaction(db);
  earn(db, currency, -price);
  if (deliver) deliver();
  return transaction.commit();
}

void earnXp(DbManager& db, double amount) {
  const Transaction transaction(db);
  db.addXp(amount);
  registerOperation(db, journal::kUserXp, std::floor(amount));
}

void addFridgeSlots(DbManager& db, int count) {
  const Transaction transaction(db);
  db.unlockSlot(count);
  registerOperation(db, journal::kAddFridge, count);
}

void changeStock(DbManager& db, const std::string& ingredientId, int count) {
  const Transaction transaction(db);
  addIngredient(db, ingredientId, count);
  registerOperation(db, ingredientId, count);
}

void sellIngredient(DbManager& db, const ItemRecord& ingredient, double coins) {
  const Transaction transaction(db);
  // Read before `changeStock` alters it, and from the table because the passed record may be
  // older: a stock of 5 is journaled as -5 and leaves 0.
  const int stock = db.value<int>("SELECT quantity FROM ingredients WHERE itemId = ?", ingredient.itemId);
  changeStock(db, ingredient.itemId, -stock);
  db.run("UPDATE itemTable SET unlocked = 1, inUse = 0, learned = 0 WHERE itemId = ?", ingredient.itemId);
  earn(db, Currency::Coin, coins);
}

}  // namespace game
