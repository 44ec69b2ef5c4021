#pragma once

#include <iosfwd>

#include "baker/base/Cache.h"

namespace baker {

/// Makes `out` hold one mp3 file for each score (.abc) and each effect (.sfx) in `sources`, and nothing else.
void bakeSound(const Path& sources, const Path& soundFont, const Cache& cache, const Path& out, std::ostream& log);

}  // namespace baker
