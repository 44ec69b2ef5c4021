#pragma once

#include <cairo.h>

#include <memory>
#include <string>

#include "baker/picture/Bitmap.h"

namespace baker {

/// Draws with cairo into a bitmap, which must outlive it.
class Canvas {
public:
  explicit Canvas(Bitmap& bitmap);

  cairo_t* pen() const { return pen_.get(); }
  cairo_surface_t* surface() const { return surface_.get(); }

private:
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen_;
};

/// Draws a self-contained SVG document so that it fills a bitmap of this size.
Bitmap renderSvg(const std::string& document, Size pixels);

}  // namespace baker
