#pragma once

namespace game {

/// The game's balance, with the values of the phone build.
struct LevelDesign {
  // The play day.
  int totalSeats = 5;
  /// Seconds, before the treasures and decorations lengthen the day.
  int defaultTime = 60;
  /// Milliseconds for each dish that a special or weekly boss orders.
  int timeToMake1Sushi = 2700;

  // A new player.
  int initialCoin = 1000;
  int initialDiamond = 5;
  int initialPalPoint = 50;
  int initialFridgeCap = 9;

  // Prices, in diamonds but for the first.
  int palPointDraw = 5;
  int diamondDraw = 1;
  int unlockFridgeSlotDiamond = 3;
  int refillStamina = 2;
  int refillIngredientDiamond = 2;
  int beatSpecialBossPrice = 2;

  // What those prices buy: fridge slots and pieces of an ingredient.
  int unlockFridgeSlot = 3;
  int refillIngredientQuantity = 10;
  /// With a new recipe.
  int gachaQuantity = 30;
  /// When a draw yields an ingredient, and as a first-time gift.
  int gachaIngQuantity = 25;

  // Rewards in diamonds.
  int beatSpecialBossDiamond = 10;
  int ratingDiamondReward = 10;
  int facebookLoginReward = 6;

  // Friends.
  /// Pal points for a day with a friend's help.
  int friendPalPoint = 5;
  /// What a friend's gift is worth.
  int requestStamina = 4;
  int requestPalPoint = 4;
  /// How many helpers are offered.
  int helperWindow = 5;

  // Waits, in seconds.
  int staminaWaitInterval = 600;
  int helperCoolDown = 86400;
  int dailyDiamondDuration = 86400;

  // Amounts.
  /// Divides the prices of dishes and decorations; ingredient prices are divided by twice as much.
  int sushiPriceDivide = 10;
  int locationTargetDivide = 1;
  int decimalCount = 0;
};

inline constexpr LevelDesign kTabletLevelDesign{.initialCoin = 2000, .initialDiamond = 10, .initialPalPoint = 100};

}  // namespace game
