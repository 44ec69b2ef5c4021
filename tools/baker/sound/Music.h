#pragma once

#include <string>

#include "baker/base/Files.h"
#include "baker/sound/Wave.h"

namespace baker {

/// Plays a score in ABC notation on a sound font, as one round of an endless loop.
Wave performLoop(const std::string& score, const Path& soundFont);

}  // namespace baker
