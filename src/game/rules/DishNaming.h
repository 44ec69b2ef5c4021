#pragma once

// A dish's name is its parts joined by "_" in the order in which they were added, and a part is accepted only when
// there is a picture for the name that results.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

inline constexpr char kRice[] = "rice";
inline constexpr char kSeaweed[] = "seaweed";

/// Rice and seaweed, which never run out.
bool isStaple(std::string_view part);

/// What a part is called in a dish: on the open mat, rice and seaweed are "mat_rice" and "mat_seaweed".
std::string partName(std::string_view part, bool isMatOpen);

struct DishPictures {
  /// Finished and partly built dishes.
  std::function<bool(const std::string&)> hasDish;
  /// Dragged parts and the layers on the mat.
  std::function<bool(const std::string&)> hasLayer;
};

/// The name of the dish with one more part, or nothing when the part is refused. An empty name is the empty board.
std::optional<std::string> dishNameWith(const std::string& dish, std::string_view part, bool isMatOpen,
                                        const DishPictures& pictures);

}  // namespace game
