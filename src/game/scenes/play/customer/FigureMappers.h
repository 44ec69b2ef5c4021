#pragma once

// Where the pictures of each kind of customer and boss are found.

#include <array>

#include "game/ui/Display.h"

namespace game {

/// The kinds that walk in during the day.
inline constexpr std::array<std::string_view, 14> normalCustomer{
    "office",   "rich", "boy",    "girl",  "granny", "man",         "hipstergirl",
    "loligirl", "afro", "fatboy", "panda", "rocker", "touristgirl", "touristguy"};

/// The parts of one kind. A part that the kind lacks is empty.
struct FigureRecord {
  /// The head's sequences, each named for its emotion. One whose frames the kind lacks is left out.
  std::vector<engine::Sequence> seqData;
  Frame body, hand, thumb, angryHand;
  Frame hair, walkInHand;
  Frame shadow, badShadow;
};

ImageSheet figureSheet(engine::Assets& assets, std::string_view kind);

/// An ordinary customer, a weekly boss or the special boss.
FigureRecord customerMapper(engine::Assets& assets, std::string_view kind);

/// A stage's normal boss, who sits in shadow.
FigureRecord bossMapper(engine::Assets& assets, std::string_view kind);

}  // namespace game
