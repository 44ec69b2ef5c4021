/*
 * Draws the chosen pictures side by side on one sheet, each in a thin frame above two lines of
 * text. contactSheet() first gives each cell its size and text, arrange() then sets the positions
 * and yields the size of the sheet, and only after that can the background be made and the cells
 * be drawn on it.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "baker/base/BakeError.h"
#include "baker/output/Proofs.h"
#include "baker/picture/Canvas.h"
#include "baker/picture/Studio.h"
#include "baker/source/Library.h"

namespace baker {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kMargin = 10;
constexpr int kLineHeight = 13;
constexpr int kFontSize = 11;
// An estimate for the monospace font at kFontSize, used to keep long captions out of the next
// cell.
constexpr int kLetterWidth = 7;

struct Cell {
  const Picture* picture;
  std::string name;
  std::string note;
  Box box;
};

/// Fills rows from left to right, and returns the size of the whole sheet.
Size arrange(std::vector<Cell>& cells) {
  // The height so far is also the top of the next row. A first cell with a box of 100x50 and five
  // letters takes max(100, 35) + 10 = 110 across, so the sheet becomes 120 wide and 10 + 50 + 26 +
  // 10 = 96 high, and a new row would start at y = 96.
  Size sheet{0, kMargin};
  int x = kMargin;
  int y = kMargin;
  for (auto& cell : cells) {
    const int letters = static_cast<int>(std::max(cell.name.size(), cell.note.size()));
    const int width = std::max(cell.box.width, letters * kLetterWidth) + kMargin;
    // A cell too wide for any row is still placed, at the left margin, and widens the sheet beyond
    // kSheetWidth.
    if (x + width > kSheetWidth) {
      x = kMargin;
      y = sheet.height;
    }
    cell.box.x = x;
    cell.box.y = y;
    x += width;
    sheet = {std::max(sheet.width, x), std::max(sheet.height, y + cell.box.height + 2 * kLineHeight + kMargin)};
  }
  return sheet;
}

void draw(cairo_t* pen, const Cell& cell, Bitmap bitmap, double scale) {
  const auto [x, y, width, height] = cell.box;
  cairo_set_source_rgba(pen, 0, 0, 0, 0.18);
  // The half pixel puts the line of width 1 exactly on the ring of pixels just outside the
  // picture, so it is neither blurred nor painted over.
  cairo_rectangle(pen, x - 0.5, y - 0.5, width + 1, height + 1);
  cairo_stroke(pen);

  const Canvas picture(bitmap);
  cairo_save(pen);
  cairo_translate(pen, x, y);
  // The bitmap has kMasterScale pixels to the unit, and the sheet is to have `scale`.
  cairo_scale(pen, scale / kMasterScale, scale / kMasterScale);
  cairo_set_source_surface(pen, picture.surface(), 0, 0);
  cairo_paint(pen);
  cairo_restore(pen);
}

void label(cairo_t* pen, const Cell& cell, double grey) {
  int y = cell.box.y + cell.box.height;
  cairo_set_source_rgb(pen, grey, grey, grey);
  for (const auto& line : {cell.name, cell.note}) {
    cairo_move_to(pen, cell.box.x, y += kLineHeight);
    cairo_show_text(pen, line.c_str());
  }
  // Showing text leaves a current point behind, which is cleared before the next cell's frame is
  // stroked.
  cairo_new_path(pen);
}

Bitmap background(Size size, const std::string& colour) {
  return renderSvg(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}">)"
                               R"(<rect width="{0}" height="{1}" fill="{2}"/></svg>)",
                               size.width, size.height, colour),
                   size);
}

}  // namespace

Bitmap contactSheet(const Library& library, const Cache& cache, const std::string& prefix, const ProofStyle& style,
                    std::ostream& log) {
  const auto pictures = library.pictures(prefix);
  if (pictures.empty()) throw BakeError("no picture's name starts with " + prefix);
  const Studio studio(library, cache, pictures, log);

  std::vector<Cell> cells;
  const auto scaled = [&](int length) { return static_cast<int>(std::ceil(length * style.scale)); };
  for (const auto* picture : pictures) {
    const auto [width, height] = library.original(*picture).size;
    cells.push_back({picture,
                     picture->name.substr(picture->name.rfind('/') + 1),
                     picture->same.empty() ? fmt::format("{}x{}", width, height) : "= " + picture->same,
                     {0, 0, scaled(width), scaled(height)}});
  }
  auto sheet = background(arrange(cells), style.background);
  // Judges by the green byte of the corner pixel. A transparent background is premultiplied to 0
  // and so counts as dark.
  const bool isDark = (sheet.at(0, 0) >> 8 & 0xff) < 0x70;

  const Canvas canvas(sheet);
  cairo_set_line_width(canvas.pen(), 1);
  cairo_select_font_face(canvas.pen(), "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(canvas.pen(), kFontSize);
  for (const auto& cell : cells) {
    draw(canvas.pen(), cell, studio.bitmap(*cell.picture), style.scale);
    label(canvas.pen(), cell, isDark ? 0.9 : 0.1);
  }
  return sheet;
}

}  // namespace baker
