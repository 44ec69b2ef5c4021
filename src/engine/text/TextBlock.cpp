/*
 * Lays a text out once, in the constructor, and renders it to a bitmap at whatever density is
 * asked for. The layout wraps and shrinks until the lines fit, or cuts them with an ellipsis.
 * Rendering draws the letters into a coverage map, derives outline or relief from it, and paints
 * these under the letters. Layout is in content units; only the rendering methods work in pixels.
 */
#include "engine/text/TextBlock.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Fonts.h"
#include "engine/text/LineBreaking.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// In font sizes. Capitals and Japanese characters then stand in the middle of their line, whatever the font claims.
constexpr double kLineHeight = 1.2;
constexpr double kBaseline = 0.98;
constexpr double kOverhang = 0.15;

constexpr double kSmallestFontSize = 6;
constexpr double kShrinkStep = 0.96;
constexpr std::size_t kMostCharacters = 2000;
constexpr double kLargestBitmapSide = 4096;

std::u32string printable(std::string_view text) {
  // A character takes at most four bytes, so this prefix of valid UTF-8 still holds 2000
  // characters, and a sequence split at its end falls beyond them.
  std::u32string characters = decodeUtf8(text.substr(0, 4 * kMostCharacters)).substr(0, kMostCharacters);
  // Tabs become spaces before the control characters go, or words would run together. Line feeds
  // stay for `breakLines`.
  std::ranges::replace(characters, U'\t', U' ');
  std::erase_if(characters, [](char32_t character) { return character < U' ' && character != U'\n'; });
  return characters;
}

/// The coverage grown by `radius` pixels all round, and moved down by every distance from `from` to `to`.
Coverage spread(const Coverage& letters, double radius, double from, double to) {
  // The result is as large as the input, so growth past the edges is lost; the margin of `inkArea`
  // leaves room for it.
  Coverage grown(letters.width, letters.height);
  const int reach = static_cast<int>(std::ceil(radius));
  for (int dy = static_cast<int>(std::floor(from)) - reach; dy <= std::ceil(to) + reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      // The distance to the nearest point of the downward path. Weights fade out over one pixel
      // beyond the radius: at radius 2, the offset (1, 2) is 2.24 away and weighs 195 of 256.
      const double distance = std::hypot(dx, dy - std::clamp<double>(dy, from, to));
      const auto weight = static_cast<int>(256 * std::clamp(radius + 1 - distance, 0.0, 1.0));
      // These bounds keep both `y` and `y - dy` inside the bitmap; those for `x` do the same.
      for (int y = std::max(0, dy); weight > 0 && y < grown.height + std::min(0, dy); ++y) {
        std::uint8_t* target = &grown.at(0, y);
        const std::uint8_t* source = &letters.values[static_cast<std::size_t>(y - dy) * letters.width];
        for (int x = std::max(0, dx); x < grown.width + std::min(0, dx); ++x) {
          // The strongest copy wins instead of a sum, which keeps edges soft. A weight of 256
          // shifted by 8 leaves a value unchanged.
          target[x] = std::max(target[x], static_cast<std::uint8_t>(source[x - dx] * weight >> 8));
        }
      }
    }
  }
  return grown;
}

/// Lays a colour over the bitmap wherever the coverage is; the colour of each row comes from `colorOfRow`.
void paintOver(Bitmap& bitmap, const Coverage& coverage, const auto& colorOfRow) {
  for (int y = 0; y < bitmap.height; ++y) {
    const Color color = colorOfRow(y);
    for (int x = 0; x < bitmap.width; ++x) {
      if (coverage.at(x, y) == 0) continue;
      const float alpha = color.a * coverage.at(x, y) / 255;
      const auto over = [alpha](float front, std::uint8_t back) {
        // Colours are stored multiplied by their alpha: white at alpha 0.5 over a zeroed pixel
        // gives 128 in all four channels.
        return static_cast<std::uint8_t>(std::clamp(front, 0.f, 1.f) * 255 * alpha + back * (1 - alpha) + 0.5f);
      };
      auto& pixel = bitmap.at(x, y);
      pixel = {over(color.r, pixel.r), over(color.g, pixel.g), over(color.b, pixel.b), over(1, pixel.a)};
    }
  }
}

}  // namespace

TextBlock::TextBlock(Fonts& fonts, std::string_view text, const TextStyle& style)
    : fonts_(fonts), style_(style), fontSize_(style.size) {
  const std::u32string characters = printable(text);
  for (;; fontSize_ *= kShrinkStep) {
    // Wrapped anew at each size, since `widthOf` depends on `fontSize_`.
    lines_ = breakLines(characters, style_.width, [this](std::u32string_view line) { return widthOf(line); });
    if (lines_.size() <= linesThatFit() && (style_.maxWidth <= 0 || widestLine() <= style_.maxWidth)) break;
    // Shrinking stops at 6 or at 40% of the wanted size, whichever is larger. From 20 the limit is
    // 8: the text is cut at about 8.15, as the next step would give 7.82.
    if (fontSize_ * kShrinkStep < std::max(kSmallestFontSize, style_.size * 0.4)) {
      cutToFit();
      break;
    }
  }
  size_ = {style_.width > 0 ? style_.width : widestLine(),
           style_.height > 0 ? style_.height : lines_.size() * fontSize_ * kLineHeight};
}

double TextBlock::widthOf(std::u32string_view line) const {
  return fonts_.measure(style_.font, line) * fontSize_;
}

double TextBlock::widestLine() const {
  double widest = 0;
  for (const auto& line : lines_) widest = std::max(widest, widthOf(line));
  return widest;
}

std::size_t TextBlock::linesThatFit() const {
  const double room = style_.height > 0 ? style_.height : style_.maxHeight;
  // The 0.01 keeps a rounding error from losing a line that fits exactly. Without a limit the
  // present count is returned, so the text counts as fitting.
  return room > 0 ? static_cast<std::size_t>(room / (fontSize_ * kLineHeight) + 0.01) : lines_.size();
}

void TextBlock::cutToFit() {
  isCut_ = true;
  const double room = style_.maxWidth > 0 ? style_.maxWidth : style_.width;
  // Makes room for the ellipsis before adding it. In a very narrow room only the ellipsis remains.
  const auto endWithEllipsis = [&](std::u32string& line) {
    while (room > 0 && !line.empty() && widthOf(line + U'…') > room) line.pop_back();
    line += U'…';
  };
  // At least one line stays, even where the room is lower than a line.
  if (const std::size_t count = std::max<std::size_t>(linesThatFit(), 1); lines_.size() > count) {
    lines_.resize(count);
    // The last line kept gets an ellipsis even if it is short, because lines after it were
    // dropped.
    endWithEllipsis(lines_.back());
  }
  for (auto& line : lines_) {
    if (room > 0 && widthOf(line) > room) endWithEllipsis(line);
  }
}

Box TextBlock::inkArea(double density) const {
  // A whole number of pixels, so the block's corner falls on a pixel edge. The outline counts
  // twice because the shadow can move it down by its own thickness; the 2 covers the least drop of
  // 1.
  const double margin = std::ceil((fontSize_ * kOverhang + 2 * style_.outline + 2) * density);
  const auto side = [&](double length) {
    return std::min(std::ceil(length * density) + 2 * margin, kLargestBitmapSide);
  };
  return Box::at(Vec2{-margin, -margin} / density, Vec2{side(size_.x), side(size_.y)} / density);
}

Coverage TextBlock::letters(double density) const {
  const Box area = inkArea(density);
  Coverage coverage(static_cast<int>(std::lround(area.width() * density)),
                    static_cast<int>(std::lround(area.height() * density)));
  const double share = style_.align == Align::left ? 0 : style_.align == Align::center ? 0.5 : 1;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    // `share` is the part of the leftover width that goes to the left: a line of 60 centred in 100
    // starts at 20. At font size 10 the second baseline lies at (1.2 + 0.98) * 10 = 21.8.
    const Vec2 start{(size_.x - widthOf(lines_[i])) * share, (i * kLineHeight + kBaseline) * fontSize_};
    const Vec2 pixel = (start - area.corner()) * density;
    fonts_.draw(style_.font, lines_[i], fontSize_ * density, coverage, pixel.x, static_cast<int>(std::lround(pixel.y)));
  }
  return coverage;
}

Bitmap TextBlock::pixels(double density) const {
  const Coverage coverage = letters(density);
  Bitmap bitmap(coverage.width, coverage.height);
  const double top = inkArea(density).top;
  const auto paint = [&](const Coverage& shape, const Fill& fill) {
    // Converts a bitmap row to a share of the block's height, so a fill runs over the block and
    // not over its margin. Margin rows give values below 0 or above 1.
    paintOver(bitmap, shape, [&](int row) { return fill.at((row / density + top) / size_.y); });
  };

  // An outline takes precedence over embossing, and a shadow shows only together with an outline.
  if (style_.outline > 0) {
    const double drop = style_.hasShadow ? std::max(style_.outline, 1.0) * density : 0;
    paint(spread(coverage, style_.outline * density, 0, drop), style_.outlineFill);
  } else if (style_.isEmbossed) {
    // Pale letters stand on a shadow; dark ones are pressed in, and catch the light at their lower edge.
    const Color ink = style_.fill.at(0.5);
    const bool isPale = 0.3 * ink.r + 0.6 * ink.g + 0.1 * ink.b > 0.45;
    paint(spread(coverage, isPale ? 0.35 * density : 0, 0, 0.8 * density),
          isPale ? Color{0.2, 0.08, 0.04, 0.7} : kWhite.withAlpha(0.5));
  }
  // Painted last, so the letters cover the middle of whatever lies beneath.
  paint(coverage, style_.fill);
  return bitmap;
}

}  // namespace engine
