#pragma once

// The amounts of an account, which the saved game keeps, the backend counts, the sign-up sends and a change set adds
// to: each listed once.

#include <cstdint>

namespace game {

/// Experience outgrows 32 bits at level 68.
using Xp = std::int64_t;

}  // namespace game

// Each amount of an account, once: its type; its member in the saved game's settings, which is also its stored name;
// its member on the wire (one of `wire::kAccountMembers`), which is also its member in the backend's record and in the
// sign-up; its member in a change set, which holds what the journal added to it since the last push, sent as an
// increment; and the key of the journal's rows that add to it. The sign-up sends each, and a change set carries each.
// `DbSettings`, `UserRecord`, `AccountAmounts` and `ChangeSet` declare their members after this list, and
// `accountAmounts()` (Journal.h) lists them for the journal's fold, the bodies sent and the sync's replay, so that a
// new amount is one line here.
// clang-format off
#define TAMBERLO_ACCOUNT_AMOUNTS(amount)                            \
  amount(double, totalCoin,       coin,      earnedCoin,  "coin")      \
  amount(int,    totalDiamond,    diamond,   usedDiamond, "diamond")   \
  amount(int,    totalPalPoint,   palPoint,  palPoint,    "palPoint")  \
  amount(int,    totalFridgeSlot, fridgeCap, addFridge,   "addFridge") \
  amount(Xp,     userXp,          userXp,    userXp,      "userXp")
// clang-format on

namespace game {

/// The amounts of an account as the sign-up sends them.
struct AccountAmounts {
#define TAMBERLO_VALUE(Type, kept, wire, change, journalKey) Type wire = 0;
  TAMBERLO_ACCOUNT_AMOUNTS(TAMBERLO_VALUE)
#undef TAMBERLO_VALUE
};

}  // namespace game
