#pragma once

namespace bench {

/// A first start and a later one with the game's own server: the window's opening, then the login and the sync.
void start();

/// Moving, turning sprites in the display tree, against the same quads handed straight to SDL.
void sprites();

/// The busiest play day at 1140 by 640: its logic, its frames, and how fast it runs unseen.
void day();

/// Making a new saved game, and what one event of a day writes into it.
void savedGame();

}  // namespace bench
