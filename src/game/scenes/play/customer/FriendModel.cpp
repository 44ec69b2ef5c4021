#include "game/scenes/play/customer/FriendModel.h"

#include "engine/base/Random.h"
#include "game/ui/Tutorial.h"

namespace game {
std::vector<ItemRecord> takeOrder(const std::vector<ItemRecord>& orderSelection, std::optional<int> quantity,
                                  GameTime now, const Tutorial& tutorial) {
  // Each lesson's customer orders the dish that it teaches.
  for (const TutorialStepPlan& step : tutorialPlan()) {
    const auto dish = step.teaches;
    if (dish && !tutorial.isTutorialRan(step.key) && *dish < orderSelection.size()) return {orderSelection[*dish]};
  }
  // A generator of its own: reseeding the game's would make every later draw a matter of reading the clock.
  engine::Random random(static_cast<std::uint64_t>(now));
  std::vector<ItemRecord> orders(quantity ? *quantity : random.between(1, 3));
  for (auto& order : orders) order = random.pick(orderSelection);
  return orders;
}

}  // namespace game
