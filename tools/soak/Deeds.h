#pragma once

#include "engine/base/Random.h"
#include "soak/Progress.h"

namespace game {
class ParseHelper;
}

namespace soak {

/// What the player is due, reckoned apart from the game.
struct Books {
  Progress due;
  bool hasInviteReward = false;
  /// Linking the account pays a reward once, when the game goes over to the identity's file.
  bool hasLinkReward = false;
  /// A new player is given the first ingredients once.
  bool hasFirstIngredients = false;
};

/// Gains and spends as the game's screens do, without the screens, and enters each deed in the books.
class Deeds {
public:
  Deeds(game::DbManager& db, game::ParseHelper& online, Books& books, engine::Random& random)
      : db_(db), online_(online), books_(books), due_(books.due.amounts), random_(random) {}

  /// One deed of any kind. Those that need the signed-in player's record are left out without one.
  void doAny(game::UserRecord* loginUser);

  void earnCoins();

private:
  void changeBalance();
  void expandFridge();
  void useOrBuyStock();
  void drawDish();
  void learnOrLevelUpDish();
  void buyDecoration();
  void clearStage();
  void claimDailyReward();
  void collectInviteReward(game::UserRecord& user);

  game::DbManager& db_;
  game::ParseHelper& online_;
  Books& books_;
  std::map<std::string, double>& due_;
  engine::Random& random_;
};

}  // namespace soak
