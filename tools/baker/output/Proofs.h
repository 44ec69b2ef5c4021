#pragma once

#include <iosfwd>
#include <string>

#include "baker/base/Cache.h"
#include "baker/picture/Bitmap.h"

namespace baker {

class Library;
struct Source;

/// How a picture for the artist's own eyes is drawn.
struct ProofStyle {
  double scale;
  std::string background;  ///< Any CSS colour.
};

/// Every picture whose full name starts with `prefix`, each in its box and above its name and size.
Bitmap contactSheet(const Library& library, const Cache& cache, const std::string& prefix, const ProofStyle& style,
                    std::ostream& log);

/// The body of a source, with each `<picture of="..."/>` replaced by that finished picture.
Bitmap preview(const Library& library, const Cache& cache, const Source& source, double scale, std::ostream& log);

}  // namespace baker
