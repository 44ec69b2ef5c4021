#include "game/scenes/play/customer/FriendModel.h"

#include "engine/base/Random.h"
#include "game/ui/Tutorial.h"

namespace game {
namespace {

/// A step that is still to come, and the place in the tutorial's dishes of the one that it teaches.
struct Lesson {
  std::string_view step;
  std::size_t dish;
};

constexpr Lesson kLessons[] = {{"taprice", 2}, {"taprice4", 3}, {"taprice2", 0}, {"tapscrollmat", 1}};

}  // namespace

std::vector<ItemRecord> takeOrder(const std::vector<ItemRecord>& orderSelection, std::optional<int> quantity,
                                  GameTime now, const Tutorial& tutorial) {
  for (const auto& [step, dish] : kLessons) {
    if (!tutorial.isTutorialRan(step) && dish < orderSelection.size()) return {orderSelection[dish]};
  }
  // A generator of its own: reseeding the game's would make every later draw a matter of reading the clock.
  engine::Random random(static_cast<std::uint64_t>(now));
  std::vector<ItemRecord> orders(quantity ? *quantity : random.between(1, 3));
  for (auto& order : orders) order = random.pick(orderSelection);
  return orders;
}

}  // namespace game
