#pragma once

#include "game/db/Records.h"
#include "game/rules/DayRules.h"
#include "game/scenes/play/customer/FriendView.h"

namespace engine {
class Random;
}  // namespace engine

namespace game {

class GameClock;
struct Settings;
class Tutorial;

/// What every guest of a day uses.
struct GuestServices {
  engine::Random& random;
  const GameClock& clock;
  const Settings& settings;
  Tutorial& tutorial;
};

/// One guest, a customer or a boss, who walks to a seat, orders, loses patience, eats and walks out. What that means
/// for the day is left to the callbacks. All the guest's waiting, walking and eating runs on the clock of the group
/// that the guest is added to.
class FriendController : public engine::Fluent<FriendController, Group> {
public:
  static constexpr int kFullSatisfaction = 3;

  /// Where guests wait, off the screen's left edge.
  static constexpr double kDoorX = -100;

  struct Boss {
    BossType type;
    int orderQuantity;
  };

  FriendController(engine::Stage& stage, const GuestServices& services, std::string kind,
                   std::optional<Boss> boss = {});

  const std::string kind;
  const std::optional<Boss> boss;

  /// The factor on walking and eating times.
  double speedReduce = 1;

  /// A step of patience has run out and left the guest in this mood.
  std::function<void(FriendController&, Emotion)> emotionChangeCallback;
  /// False keeps the guest seated.
  std::function<bool(FriendController&)> beforeLeaveCallback;
  std::function<void(FriendController&)> afterLeaveCallback;
  /// Given the serving price, while the dish is still the first of the orders.
  std::function<void(FriendController&, int)> beforeEatCallback;

  bool isSummoned() const { return phase_ != Phase::pooled; }
  bool sitDown() const { return phase_ == Phase::seated; }
  bool isConsuming() const { return isConsuming_; }

  /// About to get up.
  bool isLeaving() const { return leaveTimer_.active(); }
  int satisfactionLevel() const { return satisfactionLevel_; }
  double getTotalPrice() const { return totalPrice_; }

  /// The dishes still wanted; the first is in the balloon or on the plate.
  const std::vector<ItemRecord>& orders() const { return orders_; }
  std::optional<std::string> getRequestedOrderName() const;

  /// Picks the orders and walks to a seat. There a customer orders at once, and a boss at `startOrder`.
  void comeIn(double seatX, const std::vector<ItemRecord>& orderSelection,
              std::function<void(FriendController&)> onSeated, int extraPatience);
  void startOrder();

  /// Eats the dish that was asked for, or a substitute in its place.
  void consume(std::optional<ItemRecord> substitute = {});

  void setEmotion(Emotion emotion) { view_.setEmotion(emotion); }

  /// Gives a guest who was about to leave, or was held back, a fresh start. Patience runs again from the next dish.
  void resetHappiness();

  void leaveAngrily();

  /// Leaves at once, or after the dish on the plate. Whoever is already leaving goes on doing so.
  void leaveAfterConsume();

  /// Stops the guest for good, where they are.
  void destroy();

private:
  enum class Phase { pooled, walkingIn, seated, walkingOut };

  void walkTo(double goalX, double distance, std::function<void()> onArrival);
  void takeSeat(int extraPatience);
  void startPatientTimer();
  void losePatience();
  Millis eatingTime() const;
  void finishDish();
  void leaveSoon(std::optional<Emotion> lastLook = {});
  void leave();

  GuestServices services_;
  FriendView& view_;
  Phase phase_ = Phase::pooled;
  std::vector<ItemRecord> orders_;
  int satisfactionLevel_ = kFullSatisfaction;
  double totalPrice_ = 0;
  bool isConsuming_ = false;

  /// The length of one step of patience.
  Millis patientIndex_{};
  engine::Timer patientTimer_, leaveTimer_;
  engine::Tween eating_;
};

/// In the order in which they were made.
using FriendsHolder = std::vector<Ref<FriendController>>;

/// A customer who looks like none of the pool.
FriendController& createFriend(Group& parent, const GuestServices& services, const FriendsHolder& friendsHolder);

}  // namespace game
