#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "baker/base/Geometry.h"
#include "baker/source/Stylesheet.h"

namespace baker {

struct Source;

/// A frame or a single image, as a source declares it.
struct Picture {
  std::string atlas;  ///< Empty for a single image.
  std::string name;
  std::string origin;  ///< The file and line, for messages.
  Size size;
  Size display;  ///< The size that the descriptor gives, where it is one unit short of the packed picture; else empty.
  bool centred = true;
  bool trim = true;
  bool plain = false;  ///< The descriptor gives its record without source fields, as the whole picture.
  bool mayBeEmpty = false;
  std::string same;  ///< The frame whose packed picture this one shares, if any.
  const Source* source = nullptr;
  pugi::xml_node content;
  std::string fault;  ///< Why it cannot be drawn, if so; the source's other pictures still can.

  /// "game/game_ui/btn_on" or "images/game/counter".
  std::string fullName() const { return (atlas.empty() ? "images" : atlas) + "/" + name; }
};

/// What one `<atlas>` element asks of its atlas.
struct AtlasHeader {
  std::string name;
  Size page;
  std::string placeholder;
};

/// A range in which ids are private: a whole file, one picture or one call of a template.
struct IdScope {
  static constexpr int kNone = -1;

  const Source* writtenIn = nullptr;
  int around = kNone;  ///< The scope that encloses this one in the text.
  int caller = kNone;  ///< The scope in which the template was called.
  std::map<std::string, pugi::xml_node, std::less<>> pieces;
};

/// One SVG file: as it was written, and with its loops, conditions and calls expanded.
///
/// In the expanded tree a reference within a file reads `@3#id`, where 3 is the index of its scope, and an element
/// `<uses source="..."/>` tells that a template of that source was called.
struct Source {
  std::string name;  ///< Its path from the art folder.
  std::string text;
  std::string fault;  ///< Why it cannot be used, if so.
  pugi::xml_document written;
  std::map<std::string, pugi::xml_node, std::less<>> templates;
  std::vector<StyleRule> styles;

  pugi::xml_document expanded;
  std::vector<IdScope> scopes;  ///< The first is the file's own.
  std::vector<Picture> pictures;
  std::vector<AtlasHeader> atlases;

  /// Parses `text`, and finds its templates and styles.
  void parse();

  /// "name:line" of a place in the text.
  std::string placeOf(std::ptrdiff_t offset) const;
};

/// `file#id`, taken apart.
struct Reference {
  explicit Reference(std::string_view text);

  std::string_view file;
  std::string_view id;
};

/// Reads "110x38".
Size parseSize(std::string_view text);

}  // namespace baker
