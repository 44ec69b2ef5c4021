/*
 * Works out the name a dish would get from one more part and checks it against the known pictures,
 * storing nothing itself.
 */
#include "game/rules/DishNaming.h"

namespace game {

bool isStaple(std::string_view part) {
  return part == kRice || part == kSeaweed;
}

std::string partName(std::string_view part, bool isMatOpen) {
  return (isMatOpen && isStaple(part) ? "mat_" : "") + std::string(part);
}

std::optional<std::string> dishNameWith(const std::string& dish, std::string_view part, bool isMatOpen,
                                        const DishPictures& pictures) {
  const bool canStart = isMatOpen ? part != kRice : isStaple(part);
  if (dish.empty() && !canStart) return std::nullopt;

  const std::string candidate = (dish.empty() ? "" : dish + "_") + partName(part, isMatOpen);
  // With the mat open, rice on "mat_seaweed" becomes "mat_seaweed_mat_rice" and is looked up among
  // the layers.
  const bool isLayer = isStaple(part) && (isMatOpen || dish.empty());
  if (!(isLayer ? pictures.hasLayer : pictures.hasDish)(candidate)) return std::nullopt;
  return candidate;
}

}  // namespace game
