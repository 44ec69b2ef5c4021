#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "baker/base/Cache.h"
#include "baker/picture/Bitmap.h"

namespace baker {

class Library;
struct Picture;

/// Pixels to the unit of a rendered picture. Filters are slow, so the lower resolutions are scaled down from it.
constexpr int kMasterScale = 4;

/// Renders pictures, in parallel and each only once: what the cache holds is not drawn again.
class Studio {
public:
  /// Sees to it that all these pictures are rendered; fails with the source of each that cannot be.
  Studio(const Library& library, const Cache& cache, const std::vector<const Picture*>& pictures, std::ostream& log);

  /// Changes whenever the picture's pixels may.
  const std::string& digest(const Picture& picture) const;
  std::string png(const Picture& picture) const { return cache_.read(digest(picture) + ".png"); }
  Bitmap bitmap(const Picture& picture) const { return Bitmap::fromPng(png(picture)); }

private:
  void render(const Picture& picture) const;

  const Library& library_;
  const Cache& cache_;
  std::map<const Picture*, std::string> digests_;
};

}  // namespace baker
