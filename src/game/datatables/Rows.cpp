#include "game/datatables/Rows.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

using namespace std::string_view_literals;

// Each list is in the order of its enum.
constexpr auto namesOf(DecoField) {
  return std::array{"price"sv, "time"sv, "patient"sv};
}
constexpr auto namesOf(DecoType) {
  return std::array{"shop"sv, "paint"sv, "mascot"sv};
}
constexpr auto namesOf(BoosterEffect) {
  return std::array{"doublemoney"sv, "extratime"sv, "veryfastcustomer"sv, "confirmmeetboss"sv};
}
constexpr auto namesOf(InviteRewardKind) {
  return std::array{"coin"sv, "ingredient"sv, "diamond"sv};
}
constexpr auto namesOf(TreasureEffect) {
  return std::array{"fasterCustomer"sv, "moreMoney"sv, "moreTime"sv};
}

template <typename Enum>
std::string_view lookUp(Enum value) {
  return namesOf(value).at(static_cast<std::size_t>(value));
}

}  // namespace

std::string_view nameOf(DecoField value) {
  return lookUp(value);
}
std::string_view nameOf(DecoType value) {
  return lookUp(value);
}
std::string_view nameOf(BoosterEffect value) {
  return lookUp(value);
}
std::string_view nameOf(InviteRewardKind value) {
  return lookUp(value);
}
std::string_view nameOf(TreasureEffect value) {
  return lookUp(value);
}

template <typename Enum>
std::optional<Enum> fromName(std::string_view name) {
  const auto names = namesOf(Enum{});
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return std::nullopt;
  return static_cast<Enum>(found - names.begin());
}

template std::optional<DecoField> fromName(std::string_view);
template std::optional<DecoType> fromName(std::string_view);
template std::optional<BoosterEffect> fromName(std::string_view);
template std::optional<InviteRewardKind> fromName(std::string_view);
template std::optional<TreasureEffect> fromName(std::string_view);

}  // namespace game
