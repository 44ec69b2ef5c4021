#pragma once

#include "engine/base/Random.h"
#include "support/game/GameRig.h"

namespace game {

class IngredientContainer;

/// Makes a dish learned, and puts its ingredient in use with so many portions. The journal is not told.
void putOnMenu(GameRig& rig, std::string_view dishId, int portions);

/// How a player cooks, and what they say to the day's dialogs.
struct PlayStyle {
  /// The rest after each tap or drag.
  engine::Millis pace = 200ms;
  /// The time to see which dish to make next, before its first part.
  engine::Millis reaction = 0ms;
  /// How long the finger takes to reach what it taps, and to carry a dish.
  engine::Millis tapTime = 0ms;
  engine::Millis dragTime = 200ms;

  /// The chance that a finished dish slips into the dustbin.
  double errorRate = 0;
  std::uint64_t seed = 1;

  /// The `name` of the booster to buy, if any.
  std::string booster;

  /// What the player pays for, as long as the diamonds last; other offers are closed or left to run out.
  int continues = 0;
  bool refills = false;
  bool challenges = false;
};

/// Someone who plays by what the screen shows: reads the order balloons, cooks by taps and drags, answers the day's
/// dialogs, and follows the tutorial's arrows and bubbles.
class Player {
public:
  /// A dish in a balloon, and the head of the guest who wants it.
  struct Order {
    std::string imgName;
    engine::Vec2 guest;
  };

  explicit Player(GameRig& rig, PlayStyle style = {}) : style(std::move(style)), rig_(rig), random_(this->style.seed) {}

  /// May be changed in the middle of a day.
  PlayStyle style;

  /// Goes straight to a stage's day, past the hub's checks.
  void enterStage(std::string_view regionId, std::optional<HelperRecord> helper = {});

  /// Plays until the day's result is shown, or until the condition holds. Throws when the limit passes first.
  void playDay();
  void playUntil(const std::function<bool()>& condition, engine::Millis limit = 900s);

  /// Taps the tutorial's bubble, or does what its arrow shows, on any screen. False when it asks for nothing.
  bool followTutorial();

  /// Answers the play day's dialog in front. False when there is none.
  bool answerDialog();

  /// Does one thing that the screen asks of a new player: follows the tutorial, plays a day, answers its dialogs, sends
  /// a prize away, or closes what stands over the hub or after a day. False when it asks for nothing.
  bool answerScreen();

  /// The one who has waited longest comes first.
  std::vector<Order> orders();

  /// Builds a dish, or finishes the one on the board.
  void cook(const std::string& imgName);
  void dragDishTo(engine::Vec2 point);
  void throwDishAway();

  /// The name of the dish on the board, or empty.
  std::string dishOnBoard() const;

private:
  bool work();
  bool addNextPart(const std::string& imgName);
  IngredientContainer* containerFor(std::string_view part) const;
  bool canPay(int diamonds) const { return rig_.db().getTotalDiamond() >= diamonds; }
  bool closeWhatIsOpen();
  bool wantsRefill() const;
  void chooseBooster();
  void tap(const engine::DisplayObject& object);

  GameRig& rig_;
  engine::Random random_;
  std::vector<engine::Ref<engine::Group>> balloons_;
};

}  // namespace game
