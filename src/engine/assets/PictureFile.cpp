/*
 * Picks and decodes the file that suits a density, and derives masks from such pictures. A mask
 * decodes its base picture at construction, and answers hit tests and its clip window from that
 * copy.
 */
#include "engine/assets/PictureFile.h"

#include <algorithm>

namespace engine {
namespace {

// Unites all opaque pixels and compares the box's area with their count. Three pixels in an L span
// a box of 4, so they are no rectangle; one half-transparent pixel also rules it out.
std::optional<Box> plainWindow(const Bitmap& mask) {
  std::optional<Box> shown;
  double area = 0;
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      const int alpha = mask.at(x, y).a;
      if (alpha == 0) continue;
      if (alpha < 255) return std::nullopt;
      const Box pixel = Box::at({x - mask.width / 2.0, y - mask.height / 2.0}, {1, 1});
      shown = shown.value_or(pixel).united(pixel);
      ++area;
    }
  }
  return shown && shown->width() * shown->height() == area ? shown : std::nullopt;
}

}  // namespace

Bitmap PictureFile::pixels(double density) const {
  if (const auto ending = file_.rfind(".png"); density > 1 && ending != std::string::npos) {
    // A missing variant falls through to the base file.
    if (auto variant = load(std::string(file_).insert(ending, density > 2 ? "@4" : "@2"))) return std::move(*variant);
  }
  Bitmap bitmap = load(file_).value_or(Bitmap(1, 1));
  // Density 0.3 becomes 0.6, then 1.2: two halvings.
  for (; density < 1; density *= 2) bitmap = bitmap.halved();
  return bitmap;
}

std::optional<Bitmap> PictureFile::load(const std::string& file) const {
  std::string problem;
  auto bitmap = Bitmap::load(file, &problem);
  // An absent file leaves `problem` empty and goes unreported, as a variant may be absent.
  if (!bitmap && !problem.empty() && unreadable_) unreadable_(file, problem);
  return bitmap;
}

Mask::Mask(std::string file, Unreadable unreadable)
    : PictureFile(std::move(file), 1, std::move(unreadable)), base_(Mask::pixels(1)), window_(plainWindow(base_)) {}

Bitmap Mask::pixels(double density) const {
  Bitmap bitmap = PictureFile::pixels(density);
  // Colours are premultiplied, so a transparent pixel gives 0 whatever its colour was.
  for (auto& pixel : bitmap.pixels) pixel.a = std::max({pixel.r, pixel.g, pixel.b});
  return bitmap;
}

bool Mask::shows(Vec2 point) const {
  if (!bounds().contains(point)) return false;
  const Vec2 pixel = point - bounds().corner();
  const auto column = static_cast<int>(pixel.x), row = static_cast<int>(pixel.y);
  // `bounds` includes its far edges: in a mask 100 wide, x = 50 gives column 100, which is brought
  // back to 99.
  return base_.at(std::min(column, base_.width - 1), std::min(row, base_.height - 1)).a > 0;
}

}  // namespace engine
