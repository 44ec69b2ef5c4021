#pragma once

#include "engine/base/Color.h"

namespace game {

/// Nearly every text.
inline constexpr char PRIMARYFONT[] = "RocknRoll One";
/// Numbers and small labels.
inline constexpr char SECONDARYFONT[] = "M PLUS 1 Black";
/// Countdowns, whose digits must not shift.
inline constexpr char FIXEDWIDTHFONT[] = "M PLUS 1 Code";

inline constexpr engine::Color BROWNCOLOR{0.4f, 0.2f, 0};
inline constexpr engine::Color GOLDCOLOR{1, 200 / 255.f, 50 / 255.f};
inline constexpr engine::Color TITLECOLOR{0.9f, 0.2f, 0.2f};
inline constexpr engine::Gradient GOLDWHITEGRAD{{244 / 255.f, 197 / 255.f, 0}, {247 / 255.f, 242 / 255.f, 200 / 255.f}};

inline constexpr int BGM1_CHANNEL = 5;
inline constexpr int BGM2_CHANNEL = 6;
inline constexpr int SOUND_CHANNEL = 10;

// Music, streamed.
inline constexpr char MAINMENU_SOUND[] = "assets/audio/feeling-positive.mp3";
inline constexpr char GAME_SOUND[] = "assets/audio/fan-zone.mp3";

inline constexpr char WHOOSH_SOUND[] = "assets/audio/whoosh.mp3";
inline constexpr char STAR_SOUND[] = "assets/audio/cowbell.mp3";
inline constexpr char STAMP_SOUND[] = "assets/audio/stamp.mp3";
inline constexpr char SUSHI_SOUND[] = "assets/audio/ingredientTouch.mp3";
inline constexpr char CASH_SOUND[] = "assets/audio/earnedMoney.mp3";
inline constexpr char BUTTON_SOUND[] = "assets/audio/commonButton.mp3";

/// A message goes out when its level is at most the configured one.
enum class LogLevel { Error = 0, Warn = 1, Info = 2, Debug = 3 };

// What the full names of screens and of dialogs begin with.
inline constexpr char NORMALCONTROLLER[] = "scenes.normal.controllers.";
inline constexpr char OVERLAYCONTROLLER[] = "scenes.overlay.controllers.";

}  // namespace game
