/*
 * Finds an installed font for each character, and measures or draws lines glyph by glyph. Both
 * paths go through `glyphOf`, which asks fontconfig for a family's file, looks for a fallback when
 * that face lacks the character, and remembers the result. Advances are kept at size 1 and scaled
 * by the size, so a drawn line moves on by the same amounts that `measure` adds up.
 */
#include "engine/text/Fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

#include "engine/base/Error.h"
#include "engine/render/Sdl.h"

namespace engine {
namespace {

constexpr double kMeasuringSize = 1000;

using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using PatternPtr = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

/// The file of the font nearest to a family; with a character, of the nearest that has it.
std::string findFontFile(const std::string& family, char32_t character) {
  const PatternPtr wanted(FcPatternCreate(), FcPatternDestroy);
  FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  if (character) {
    const std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)> set(FcCharSetCreate(), FcCharSetDestroy);
    FcCharSetAddChar(set.get(), character);
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, set.get());
  }
  // Matching expects both substitutions first: they apply the configured aliases and fill in
  // properties left unset.
  FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  const PatternPtr match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
  FcChar8* file = nullptr;
  // The string belongs to `match`, so the return copies it before `match` is destroyed.
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
  return reinterpret_cast<const char*>(file);
}

/// One font file, opened once for measuring and once for drawing.
class Face {
public:
  explicit Face(const std::string& file)
      : measuring_(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont),
        drawing_(TTF_OpenFont(file.c_str(), 12), TTF_CloseFont) {
    if (!isOpen()) return;
    // Unhinted advances stay proportional, so those taken at size 1000 hold at any size: 556 there
    // becomes 0.556 in `advanceOf`.
    TTF_SetFontHinting(measuring_.get(), TTF_HINTING_NONE);
    TTF_SetFontHinting(drawing_.get(), TTF_HINTING_LIGHT);
  }

  bool isOpen() const { return measuring_ && drawing_; }
  bool has(char32_t character) const { return isOpen() && TTF_GlyphIsProvided32(measuring_.get(), character); }

  double advanceOf(char32_t character) const {
    int advance = 0;
    TTF_GlyphMetrics32(measuring_.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return advance / kMeasuringSize;
  }

  void draw(char32_t character, double size, Coverage& target, double x, int baseline) {
    // SDL_ttf takes whole point sizes, so the fraction travels in the resolution.
    if (std::exchange(size_, size) != size) {
      // A point is 1/72 inch, so a size of 13.5 pixels becomes one point at 972 dpi.
      const auto dpi = static_cast<unsigned>(std::lround(size * 72));
      TTF_SetFontSizeDPI(drawing_.get(), 1, dpi, dpi);
    }
    int left = 0, top = 0;
    TTF_GlyphMetrics32(drawing_.get(), character, &left, nullptr, nullptr, &top, nullptr);
    const SdlPtr<SDL_Surface> glyph(TTF_RenderGlyph32_Blended(drawing_.get(), character, {255, 255, 255, 255}));
    if (!glyph) return;
    // The surface already contains a positive left bearing, so only a negative one shifts it. Its
    // top row lies at the font's ascent, or higher for a taller glyph: baseline 40, ascent 12 and
    // top 14 give row 26.
    stamp(*glyph, target, x + std::min(left, 0), baseline - std::max(TTF_FontAscent(drawing_.get()), top));
  }

private:
  /// Adds a glyph at a fractional x, which keeps the spacing even at small sizes.
  static void stamp(const SDL_Surface& glyph, Coverage& target, double x, int y) {
    // Rounding down, also below zero, keeps `spill` at 0 or more and under 1. At x = 10.25 an
    // alpha of 200 adds 150 to column 10 and 50 to column 11.
    const int column = static_cast<int>(std::floor(x));
    const double spill = x - column;
    for (int row = std::max(0, -y); row < std::min(glyph.h, target.height - y); ++row) {
      const auto* pixels = reinterpret_cast<const Uint32*>(static_cast<const char*>(glyph.pixels) + row * glyph.pitch);
      const auto alphaAt = [&](int i) { return i >= 0 && i < glyph.w ? pixels[i] >> 24 : 0; };
      // Runs one step past the glyph's last column, so that its spill lands too.
      for (int i = std::max(0, -column); i <= std::min(glyph.w, target.width - column - 1); ++i) {
        auto& value = target.at(column + i, y + row);
        value =
            static_cast<std::uint8_t>(std::min(255.0, value + alphaAt(i) * (1 - spill) + alphaAt(i - 1) * spill + 0.5));
      }
    }
  }

  FontPtr measuring_;
  FontPtr drawing_;
  double size_ = 0;
};

}  // namespace

// Glyphs and families point into `faces`. A std::map never moves its entries, so these pointers
// survive later insertions.
struct Fonts::Library {
  struct Glyph {
    Face* face;
    double advance;
  };
  struct Family {
    Face* face = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs;
  };

  Library() { TTF_Init(); }
  ~Library() {
    // The fonts must be closed before the library shuts down, and members are destroyed only after
    // this body.
    faces.clear();
    TTF_Quit();
  }

  // Families that resolve to the same file share one face. A file that failed to open is kept too,
  // and is not tried again.
  Face& faceOf(const std::string& file) { return faces.try_emplace(file, file).first->second; }

  const Glyph& glyphOf(const std::string& name, char32_t character) {
    Family& family = families[name];
    if (const auto known = family.glyphs.find(character); known != family.glyphs.end()) return known->second;
    if (!family.face) family.face = &faceOf(findFontFile(name, 0));
    if (!family.face->isOpen()) throw FatalError("The font \"" + name + "\" is not installed.");
    Face* face = family.face->has(character) ? family.face : &faceOf(findFontFile(name, character));
    // When the fallback lacks the character as well, the family's own face stands in with its
    // glyph for missing characters.
    if (!face->has(character)) face = family.face;
    return family.glyphs[character] = {face, face->advanceOf(character)};
  }

  std::map<std::string, Face> faces;
  std::map<std::string, Family> families;
};

Fonts::Fonts() : library_(std::make_unique<Library>()) {}

Fonts::~Fonts() = default;

double Fonts::measure(const std::string& family, std::u32string_view line) {
  double width = 0;
  for (const char32_t character : line) width += library_->glyphOf(family, character).advance;
  return width;
}

void Fonts::draw(const std::string& family, std::u32string_view line, double size, Coverage& target, double x, int y) {
  for (const char32_t character : line) {
    const auto& glyph = library_->glyphOf(family, character);
    // Spaces and glyphs beyond the right edge are not drawn, but still move `x`.
    if (character != U' ' && x < target.width) glyph.face->draw(character, size, target, x, y);
    x += glyph.advance * size;
  }
}

}  // namespace engine
