#pragma once

#include <string>

#include "baker/sound/Wave.h"

namespace baker {

/// Synthesises a sound effect from its source: layers of tone and noise, as audio/README.md describes them.
Wave synthesiseEffect(const std::string& source);

}  // namespace baker
