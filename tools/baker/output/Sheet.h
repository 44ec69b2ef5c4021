#pragma once

#include <map>
#include <string>
#include <vector>

#include "baker/picture/Bitmap.h"

namespace baker {

class Library;
class Studio;
struct AtlasHeader;
struct Picture;

/// The frames of one atlas, trimmed and packed on a page.
class Sheet {
public:
  Sheet(const AtlasHeader& atlas, const std::vector<const Picture*>& frames, const Library& library,
        const Studio& studio);

  /// The page at the master scale.
  const Bitmap& page() const { return page_; }

  /// The JSON descriptor of the page at `scale` pixels to the unit.
  std::string descriptor(int scale) const;

private:
  struct Frame {
    Box place;
    int sourceX = 0;
    int sourceY = 0;
    Size masterSize;     ///< The untrimmed picture in pixels of the master scale.
    bool plain = false;  ///< Written without source fields.
  };

  std::map<std::string, Frame> frames_;  ///< The byte order of the names gives the frame numbers.
  Bitmap page_;
};

}  // namespace baker
