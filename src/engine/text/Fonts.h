#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// How much of each pixel a text covers.
struct Coverage {
  Coverage(int width, int height) : width(width), height(height), values(static_cast<std::size_t>(width) * height) {}

  std::uint8_t& at(int x, int y) { return values[static_cast<std::size_t>(y) * width + x]; }
  std::uint8_t at(int x, int y) const { return values[static_cast<std::size_t>(y) * width + x]; }

  int width;
  int height;
  std::vector<std::uint8_t> values;
};

/// The system's fonts by family name. A character that a family lacks comes from any font that has it.
class Fonts {
public:
  Fonts();
  ~Fonts();

  /// The width of a line at font size 1. It does not depend on the window, so layouts are the same at every scale.
  double measure(const std::string& family, std::u32string_view line);

  /// Draws a line at a size in pixels, starting at `x` on the baseline `y`.
  void draw(const std::string& family, std::u32string_view line, double size, Coverage& target, double x, int y);

private:
  struct Library;
  std::unique_ptr<Library> library_;
};

}  // namespace engine
