#pragma once

#include <iosfwd>
#include <string>

#include "baker/base/Cache.h"

namespace baker {

class Library;

/// Brings `sheets/` and `images/` below `out` up to date, and removes from them what no source gives any more.
/// With a prefix it bakes only the atlases and images that have a picture of that name, and removes nothing.
void bake(const Library& library, const Cache& cache, const Path& out, const std::string& prefix, std::ostream& log);

}  // namespace baker
