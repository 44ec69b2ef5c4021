/*
 * Lets cairo and librsvg draw straight into a Bitmap. A Canvas wraps the pixels without copying
 * them, so the bitmap must outlive it; renderSvg() uses a short-lived one to draw a whole SVG
 * document.
 */
#include "baker/picture/Canvas.h"

#include <librsvg/rsvg.h>

#include "baker/base/BakeError.h"

#ifdef __SANITIZE_ADDRESS__
/// Fontconfig holds its settings by offsets, not pointers, so they look leaked and would fail any bake with text.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so";
}
#endif

namespace baker {

// Taking the address of the first pixel requires a bitmap that is not empty.
Canvas::Canvas(Bitmap& bitmap)
    : surface_(
          cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(&bitmap.at(0, 0)), CAIRO_FORMAT_ARGB32,
                                              bitmap.size().width, bitmap.size().height, bitmap.size().width * 4),
          cairo_surface_destroy),
      pen_(cairo_create(surface_.get()), cairo_destroy) {
  // A pen made for a broken surface takes over its error, so one check covers both.
  if (const auto status = cairo_status(pen())) throw BakeError(cairo_status_to_string(status));
}

Bitmap renderSvg(const std::string& document, Size pixels) {
  g_autoptr(GError) error = nullptr;
  // The stream reads from the document's own memory, which therefore has to stay in place until
  // loading is done.
  g_autoptr(GInputStream) stream = g_memory_input_stream_new_from_data(document.data(), std::ssize(document), nullptr);
  // The flag lifts the parser's size limits, which large embedded images can exceed.
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
      rsvg_handle_new_from_stream_sync(stream, nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error), g_object_unref);
  Bitmap bitmap(pixels);
  const RsvgRectangle viewport{0, 0, double(pixels.width), double(pixels.height)};
  // The temporary Canvas lives until the whole condition is evaluated, thus through the drawing.
  if (!svg || !rsvg_handle_render_document(svg.get(), Canvas(bitmap).pen(), &viewport, &error)) {
    throw BakeError(error ? error->message : "cannot be drawn");
  }
  return bitmap;
}

}  // namespace baker
