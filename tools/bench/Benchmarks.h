#pragma once

namespace bench {

/// A first start and a later one with the game's own server: the window's opening, then the login and the sync.
void start();

/// Moving, turning sprites in the display tree, against the same quads handed straight to SDL.
void sprites();

/// The busiest play day at 1140 by 640: its logic, its frames, how fast it runs unseen, and the most memory it takes.
void day();

/// What the doors, the hub and a dialog over it cost while they stand still, in a window at sixty frames a second.
void atRest();

/// Making a new saved game, and what one event of a day writes into it.
void savedGame();

/// The program started twice as a player starts it, and the time until the hub stands the second time.
/// False when it did not get there.
bool startUp();

/// The argument that makes the benchmark the game, for `startUp`.
inline constexpr char kStartArgument[] = "--play-until-the-hub";
int playUntilTheHub(const char* startTicks, bool reports);

/// The slowest screen or dialog to open, on the walks that photograph them all.
void sceneBuilds();

/// How much memory sixty days in a row leave behind, from the tenth on.
void daysInARow();

}  // namespace bench
