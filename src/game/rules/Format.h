#pragma once

// Numbers, prices and times as the player reads them.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/config/Edition.h"
#include "game/config/LevelDesign.h"

namespace game {

/// Halves go up.
double roundTo(double number, int places = 0);

/// The amount with its thousands set apart: "1,000". A `negStyle` of "()" brackets a negative amount; any other is put
/// in front of it.
std::string format_num(double amount, int decimals = LevelDesign().decimalCount, std::string_view prefix = "",
                       std::string_view negStyle = "-");

/// A store price with the edition's currency sign.
std::string convertCurrency(double amount, Edition edition);

/// "1:05", and from an hour on "2:10:00". Time that has run out reads as zero.
std::string formatMinutes(std::int64_t seconds);

/// "01:00:05".
std::string formatHours(std::int64_t seconds);

/// "01h 00m 05s", and from a day on "1d 01h 00m 05s".
std::string formatCountdown(std::int64_t seconds);

}  // namespace game
