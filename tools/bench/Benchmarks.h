#pragma once

namespace bench {

/// Moving, turning sprites in the display tree, against the same quads handed straight to SDL.
void sprites();

}  // namespace bench
