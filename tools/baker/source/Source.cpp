/*
 * Parses one source file and the small notations used in it. parse() loads the text, then walks
 * the whole tree once, collecting style rules in document order and templates by id. Faults are
 * thrown as BakeErrors that quote the bad text or give its file and line.
 */
#include "baker/source/Source.h"

#include <algorithm>
#include <cmath>

#include "baker/base/BakeError.h"
#include "baker/base/Text.h"

namespace baker {
namespace {

constexpr int kLargestSide = 4096;

void index(Source& source, pugi::xml_node parent) {
  for (const auto node : parent.children()) {
    const std::string_view tag = node.name();
    try {
      if (tag == "style") {
        for (auto& rule : parseStylesheet(node.text().get())) source.styles.push_back(std::move(rule));
      } else if (tag == "template" && !source.templates.emplace(node.attribute("id").value(), node).second) {
        // The first template stays in the map. A missing id reads as empty, so two templates
        // without one clash as well.
        throw BakeError(std::string("a second template \"") + node.attribute("id").value() + "\"");
      }
    } catch (const BakeError& error) {
      throw BakeError(source.placeOf(node.offset_debug()) + ": " + error.what());
    }
    // Outside the try, so a fault from deeper down gets its place only once.
    index(source, node);
  }
}

}  // namespace

void Source::parse() {
  const auto result = written.load_buffer(text.data(), text.size());
  if (!result) throw BakeError(placeOf(result.offset) + ": " + result.description());
  if (!written.child("svg")) throw BakeError(name + ": not an SVG file");
  index(*this, written.root());
}

std::string Source::placeOf(std::ptrdiff_t offset) const {
  const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
  return name + ":" + std::to_string(1 + std::count(text.begin(), end, '\n'));
}

Reference::Reference(std::string_view text) {
  const auto mark = text.find('#');
  if (mark == std::string_view::npos) throw BakeError("\"" + std::string(text) + "\" is not a reference to an id");
  // Both parts are views into the argument, which must outlive them. #id leaves the file empty.
  file = text.substr(0, mark);
  id = text.substr(mark + 1);
}

Size parseSize(std::string_view text) {
  const auto side = [&](std::string_view digits) {
    const double length = numberIn(digits).value_or(0);
    // Unreadable digits count as 0 and fail the lower bound. 110x38 passes; 110x4097 and 110x3.5
    // do not.
    if (length < 1 || length > kLargestSide || length != std::floor(length)) {
      throw BakeError("\"" + std::string(text) + "\" is not a size in whole units, such as 110x38");
    }
    return static_cast<int>(length);
  };
  const auto cross = text.find('x');
  return {side(text.substr(0, cross)), side(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

}  // namespace baker
