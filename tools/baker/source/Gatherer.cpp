/*
 * Turns one picture into a standalone SVG text. The body is written first, and writing it records
 * the classes met, the sources drawn from and, through link(), the pieces referred to. Those
 * pieces are then written as definitions and the style rules picked, round after round, until
 * neither adds a piece. A broken reference ends in a BakeError, so no partial document is
 * returned.
 */
#include "baker/source/Gatherer.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "baker/base/BakeError.h"
#include "baker/base/Text.h"
#include "baker/source/Library.h"

namespace baker {
namespace {

/// An element of the expanded tree of `source`.
struct Piece {
  const Source* source;
  pugi::xml_node node;
};

// The parser has decoded the entities, so they are encoded again here. A bare > is legal in text
// and in quoted attributes and stays as it is.
void appendEscaped(std::string& out, std::string_view text) {
  for (const char letter : text) {
    switch (letter) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '"': out += "&quot;"; break;
      default: out += letter;
    }
  }
}

std::optional<Piece> findInScope(const Source& source, int index, std::string_view id) {
  // A source that was never expanded has no scopes, and at() would throw for it.
  if (source.scopes.empty()) return std::nullopt;
  const auto& pieces = source.scopes.at(index).pieces;
  const auto found = pieces.find(id);
  return found == pieces.end() ? std::nullopt : std::optional(Piece{&source, found->second});
}

/// Looks for an id from the inside out: around the reference, in its file, and then as the callers would.
std::optional<Piece> findFromScope(const Source& source, int index, std::string_view id) {
  if (index == IdScope::kNone) return std::nullopt;
  const auto& scope = source.scopes.at(index);
  if (auto piece = findInScope(source, index, id)) return piece;
  if (auto piece = findFromScope(source, scope.around, id)) return piece;
  // A template from another file may refer to that file's own ids, which are in its scope 0. The
  // piece then carries that file as its source, so its own references are resolved there.
  if (auto piece = findInScope(*scope.writtenIn, 0, id)) return piece;
  return findFromScope(source, scope.caller, id);
}

class Gatherer {
public:
  explicit Gatherer(const Library& library) : library_(library), sources_{&library.palette()} {}

  std::string document(const Picture& picture) {
    std::string body;
    write(body, {picture.source, picture.content});
    // A rule may refer to a piece, and that piece may use further classes.
    std::string definitions;
    std::string styles;
    std::size_t written = 0;
    do {
      // Writing a piece may add more, so the size is read afresh each time. The piece is passed by
      // value because push_back in link() can move the vector.
      for (; written < pieces_.size(); ++written) write(definitions, pieces_[written], idOf(written));
      styles = matchingStyles();
    } while (written < pieces_.size());

    const auto [width, height] = picture.size;
    // A centred picture has its origin in the middle: 110x38 is moved by 55 and 19. The last
    // literal needs its own delimiter, because a bracket followed by a quote in its text would end
    // a plain raw string.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)"
                       R"(<style>{2}</style><defs>{3}</defs>)"
                       R"svg(<g class="ink" stroke-width="1.1" transform="translate({4} {5})">{6}</g></svg>)svg",
                       width, height, styles, definitions, picture.centred ? width / 2.0 : 0,
                       picture.centred ? height / 2.0 : 0, body);
  }

private:
  void write(std::string& out, Piece piece, const std::string& id = "") {
    const std::string_view tag = piece.node.name();
    if (piece.node.type() != pugi::node_element) return appendEscaped(out, piece.node.value());
    if (tag == "uses") return use(library_.find(piece.node.attribute("source").value()));
    // Definitions are skipped in place; those in use arrive through link().
    if (tag == "defs") return;
    use(piece.source);
    (out += '<') += tag;
    if (!id.empty()) out += " id=\"" + id + '"';
    for (const auto attribute : piece.node.attributes()) writeAttribute(out, attribute, *piece.source);
    out += '>';
    for (const auto child : piece.node.children()) write(out, {piece.source, child});
    ((out += "</") += tag) += '>';
  }

  void writeAttribute(std::string& out, pugi::xml_attribute attribute, const Source& source) {
    const std::string_view name = attribute.name();
    const std::string_view value = attribute.value();
    if (name == "class") {
      for (auto& word : wordsOf(value)) classes_.insert(std::move(word));
    }
    ((out += ' ') += name) += "=\"";
    // Such an href is a reference as a whole and must contain a #. Other values are only searched
    // for url targets.
    const bool isLink = name == "href" && !value.starts_with("data:");
    appendEscaped(out, isLink ? link(value, source) : withLinks(value, source));
    out += '"';
  }

  std::string matchingStyles() {
    std::string styles;
    for (std::size_t index = 0; index < sources_.size(); ++index) {
      const auto& source = *sources_[index];
      for (const auto& rule : source.styles) {
        if (rule.mayMatch(classes_)) appendEscaped(styles, withLinks(rule.text, source));
      }
    }
    return styles;
  }

  std::string withLinks(std::string_view text, const Source& source) {
    return replaceUrls(text, [&](std::string_view target) { return link(target, source); });
  }

  /// Has the target of a reference gathered, and returns the reference as it reads in the document.
  std::string link(std::string_view target, const Source& source) {
    const auto piece = resolve(Reference(target), source);
    // The number is given before the piece is written, so pieces that refer to each other in a
    // circle come to an end. Numbers follow the order of first use, not the order of the map.
    const auto [known, isNew] = indices_.emplace(piece.node, pieces_.size());
    if (isNew) pieces_.push_back(piece);
    return "#" + idOf(known->second);
  }

  Piece resolve(const Reference& reference, const Source& source) const {
    const bool isScoped = reference.file.starts_with('@');
    // @3#id starts the search in scope 3 of the same source; #id and file#id start in scope 0.
    const int scope = isScoped ? std::stoi(std::string(reference.file.substr(1))) : 0;
    const auto* home = isScoped || reference.file.empty() ? &source : library_.find(reference.file);
    if (!home) throw BakeError(fmt::format("broken reference {}#{}: no such source", reference.file, reference.id));
    if (!home->scopes.empty()) {
      if (const auto piece = findFromScope(*home, scope, reference.id)) return *piece;
      // Only for the message, which then names the file that the scope was written in. The search
      // above has already checked the index.
      home = home->scopes[scope].writtenIn;
    }
    throw BakeError(fmt::format("broken reference {}#{} {}", home->name, reference.id, home->fault));
  }

  void use(const Source* source) {
    if (std::ranges::find(sources_, source) == sources_.end()) sources_.push_back(source);
  }

  static std::string idOf(std::size_t index) { return "p" + std::to_string(index); }

  const Library& library_;
  std::vector<const Source*> sources_;
  std::vector<Piece> pieces_;
  std::map<pugi::xml_node, std::size_t> indices_;
  // Starts with the class of the outer group, which document() writes itself and writeAttribute()
  // never sees.
  std::set<std::string> classes_{"ink"};
};

}  // namespace

std::string gatherDocument(const Picture& picture, const Library& library) {
  if (!picture.fault.empty()) throw BakeError(picture.fault);
  return Gatherer(library).document(picture);
}

}  // namespace baker
