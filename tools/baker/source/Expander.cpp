/*
 * Expands a source's template language into plain elements: it walks the written tree and builds
 * the expanded one, running loops, conditions, calls and slots on the way and listing the atlases
 * and pictures it meets. A context goes down with the walk and is copied where names, scope or
 * atlas change. Each call, slot filling and picture opens an id scope of its own, and references
 * are rewritten as `@scope#id`, so that ids from different copies do not clash. Faults get their
 * place where they are first caught and then pass upwards.
 */
#include "baker/source/Expander.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>

#include "baker/base/BakeError.h"
#include "baker/base/Text.h"
#include "baker/source/Library.h"
#include "baker/source/Names.h"

namespace baker {
namespace {

using pugi::xml_node;

constexpr int kDeepestCall = 64;

/// A fault whose message already names its file and line.
struct PlacedError : BakeError {
  using BakeError::BakeError;
};

/// Everything that the meaning of an element depends on.
struct Context {
  // Points to names on the stack of the step that made them, so a context must not outlive that
  // step.
  const Names* names = nullptr;
  // An index into the source's scopes; it also settles which file the nodes being expanded were
  // written in.
  int scope = 0;
  xml_node call;  ///< The call whose template is being expanded.
  // The context in which that call was written, or null outside a template. A slot goes back to
  // it.
  const Context* atCall = nullptr;
  std::string atlas;
  bool inPicture = false;
  int depth = 0;
};

// Empty text fails. Letters are taken as unsigned, since functions such as `isalnum` are undefined
// for other negative values than EOF.
bool consistsOf(std::string_view text, int (*isAllowed)(int), std::string_view others = "") {
  return !text.empty() && std::ranges::all_of(text, [&](unsigned char letter) {
    return isAllowed(letter) || others.find(static_cast<char>(letter)) != std::string_view::npos;
  });
}

/// Tells `#leaf` from the colour `#7cbb3f`.
bool looksLikeReference(std::string_view value) {
  if (!value.starts_with('#') || !consistsOf(value.substr(1), isalnum, "_-.")) return false;
  const auto digits = value.size() - 1;
  const bool hasColourLength = digits == 3 || digits == 4 || digits == 6 || digits == 8;
  // `#leaf` has four letters but `l` is no hex digit, so it is a reference; `#fade` could be a
  // colour and is taken as one.
  return !isdigit(value[1]) && !(hasColourLength && consistsOf(value.substr(1), isxdigit));
}

/// Names become file names, so they must not lead out of the output folder.
std::string checkedName(std::string name, std::string_view punctuation) {
  // The first test also rejects an empty name, so `front` and `back` are only reached when there
  // is a letter to read.
  if (!consistsOf(name, isalnum, punctuation) || name.front() == '/' || name.back() == '/' ||
      name.find("..") != std::string::npos) {
    throw BakeError(fmt::format("the name \"{}\" must be made of letters, digits and {}", name, punctuation));
  }
  return name;
}

class Expander {
public:
  Expander(Source& source, const Library& library, Tables& tables)
      : source_(source), library_(library), tables_(tables) {}

  void run() {
    const Names none;
    // Scope 0 is the file itself, which is where a new context starts, so the source must arrive
    // without scopes.
    source_.scopes.push_back({.writtenIn = &source_});
    children(source_.written.root(), source_.expanded.root(), {.names = &none});
  }

private:
  void children(xml_node from, xml_node to, const Context& context) {
    for (const auto node : from.children()) {
      try {
        expand(node, to, context);
      } catch (const PlacedError&) {
        // Already placed deeper down, so it must be caught before its base class, or each level
        // would add another place.
        throw;
      } catch (const BakeError& error) {
        throw PlacedError(placeOf(node, context) + ": " + error.what());
      }
    }
  }

  void expand(xml_node node, xml_node to, const Context& context) {
    const std::string_view tag = node.name();
    if (node.type() != pugi::node_element) return text(node, to, context);
    // A template yields nothing where it stands; its children are expanded only by a call.
    if (tag == "template" || tag == "style") return;
    if (tag == "for") return loop(node, to, context);
    if (tag == "if") return condition(node, to, context);
    if (tag == "call") return call(node, to, context);
    if (tag == "slot") return slot(to, context);
    if (tag == "atlas") return atlas(node, to, context);
    // An image without a name is not a picture but an ordinary element, and is copied like one.
    if (tag == "frame" || (tag == "image" && node.attribute("name"))) return picture(node, to, context);
    const auto copy = to.append_child(node.name());
    for (const auto attribute : node.attributes()) copyAttribute(attribute, copy, context);
    children(node, copy, context);
  }

  static void text(xml_node node, xml_node to, const Context& context) {
    to.append_child(pugi::node_pcdata).set_value(context.names->fill(node.value()).c_str());
  }

  void copyAttribute(pugi::xml_attribute attribute, xml_node to, const Context& context) {
    const std::string_view name = attribute.name();
    const auto value = context.names->fill(attribute.value());
    if (name == "id") {
      // The id itself is not written out; the scope maps it to the copied element. Two calls of
      // one template have two scopes, so only a repeat within one scope fails.
      if (!source_.scopes[context.scope].pieces.emplace(value, to).second) throw BakeError("a second id " + value);
    } else if (name == "href" || name == "xlink:href") {
      to.append_attribute("href") = anchored(value, context).c_str();
    } else {
      to.append_attribute(attribute.name()) = withAnchoredUrls(value, context).c_str();
    }
  }

  void loop(xml_node node, xml_node to, Context context) {
    const auto name = required(node, "each", context);
    std::vector<Tables::Row> rows;
    if (node.attribute("table")) {
      rows = tables_.rows(required(node, "table", context));
    } else {
      for (auto& word : wordsOf(required(node, "in", context))) rows.push_back({{"", std::move(word)}});
    }
    // Kept apart because `context.names` changes with each row; every row must start from the
    // outer names and not from those of a row already destroyed.
    const auto* outer = context.names;
    for (const auto& row : rows) {
      Names names(outer);
      // Table fields are joined to the loop's name, so `each="leaf"` and a field `Size` give
      // `leafSize`. A word from `in` has an empty field and gets the name alone.
      for (const auto& [field, value] : row) names.set(name + field, value);
      context.names = &names;
      children(node, to, context);
    }
  }

  void condition(xml_node node, xml_node to, const Context& context) {
    const bool wantsEqual = node.attribute("is");
    if (!wantsEqual && !node.attribute("not")) throw BakeError("<if> needs \"is\" or \"not\"");
    const bool equal = required(node, "test", context) == required(node, wantsEqual ? "is" : "not", context);
    // `test="a"` with `not="b"` is unequal and equality is not wanted, so the children are
    // expanded. With both attributes, `is` decides.
    if (equal == wantsEqual) children(node, to, context);
  }

  void call(xml_node node, xml_node to, const Context& context) {
    if (context.depth == kDeepestCall) throw BakeError("templates call each other without end");
    const auto [home, body] = findTemplate(required(node, "template", context), context);
    Names names(context.names);
    Context inner = context;
    inner.names = &names;
    inner.scope = addScope({.writtenIn = home, .caller = context.scope});
    inner.call = node;
    inner.atCall = &context;
    ++inner.depth;
    for (const auto given : node.attributes()) names.set(given.name(), argument(given, context));
    // Presets fill what the call left out. They are read in the inner context, so they can use the
    // given arguments and the presets before them, and their references belong to the template.
    // `id` is only the template's own address.
    for (const auto preset : body.attributes()) {
      if (preset.name() != std::string_view("id") && !node.attribute(preset.name())) {
        names.set(preset.name(), argument(preset, inner));
      }
    }
    noteUse(*home, to);
    try {
      children(body, to, inner);
    } catch (const PlacedError& error) {
      // Only a call written outside a template adds its place; calls inside templates pass the
      // fault on as it is.
      if (context.atCall) throw;
      throw PlacedError(fmt::format("{} (called from {})", error.what(), placeOf(node, context)));
    }
  }

  std::pair<const Source*, xml_node> findTemplate(const std::string& address, const Context& context) const {
    const Reference reference(address);
    const Source* home = &fileOf(context);
    // An argument may already be anchored: `@3#leaf` means the template `leaf` in the file that
    // scope 3 was written in. Without a file the current one is searched.
    if (reference.file.starts_with('@')) {
      home = source_.scopes.at(std::stoul(std::string(reference.file.substr(1)))).writtenIn;
    } else if (!reference.file.empty()) {
      home = library_.find(reference.file);
    }
    if (!home) throw BakeError(fmt::format("there is no source {}", reference.file));
    const auto found = home->templates.find(reference.id);
    if (found != home->templates.end()) return {home, found->second};
    throw BakeError(fmt::format("there is no template {}#{} {}", home->name, reference.id, home->fault));
  }

  /// The children of a call mean what they meant where they were written, and also see the template's names.
  void slot(xml_node to, const Context& context) {
    if (!context.atCall) throw BakeError("<slot> outside a template");
    const auto& caller = *context.atCall;
    const Names names(caller.names, context.names);
    Context inner = context;
    inner.names = &names;
    inner.scope = addScope({.writtenIn = &fileOf(caller), .around = caller.scope, .caller = context.scope});
    // Goes one call up, so that a slot among the call's children means the surrounding template's;
    // otherwise it would fill itself without end.
    inner.call = caller.call;
    inner.atCall = caller.atCall;
    noteUse(fileOf(caller), to);
    children(context.call, to, inner);
    // The first filling of a slot is also what the caller's own references mean.
    source_.scopes[caller.scope].pieces.insert(source_.scopes[inner.scope].pieces.begin(),
                                               source_.scopes[inner.scope].pieces.end());
  }

  void atlas(xml_node node, xml_node to, Context context) {
    context.atlas = checkedName(required(node, "name", context), "_/");
    const auto page = parseSize(optional(node, "page", context, "256x256"));
    if (!std::has_single_bit(unsigned(page.width)) || !std::has_single_bit(unsigned(page.height))) {
      throw BakeError("the sides of a page must be powers of two");
    }
    source_.atlases.push_back({context.atlas, page, optional(node, "placeholder", context)});
    children(node, to, context);
  }

  void picture(xml_node node, xml_node to, Context context) {
    auto picture = declaredBy(node, context);
    // `once` only looks at pictures that this source has finished, and the declaration has been
    // checked by then even if it is skipped.
    if (optional(node, "once", context) == "yes" && isDrawn(picture.fullName())) return;
    // Pictures are no part of the body that a preview draws.
    picture.content = to.append_child("defs").append_child("g");
    Names names(context.names);
    names.set("w", std::to_string(picture.size.width));
    names.set("h", std::to_string(picture.size.height));
    context.names = &names;
    context.scope = addScope({.writtenIn = &fileOf(context), .around = context.scope});
    context.inPicture = true;
    noteUse(fileOf(context), picture.content);
    try {
      children(node, picture.content, context);
    } catch (const PlacedError& error) {
      // Stored and not thrown, so the rest of the source is still expanded and the fault stays
      // with this picture.
      picture.fault = error.what();
    }
    source_.pictures.push_back(std::move(picture));
  }

  bool isDrawn(const std::string& fullName) const {
    return std::ranges::any_of(source_.pictures, [&](const Picture& drawn) { return drawn.fullName() == fullName; });
  }

  Picture declaredBy(xml_node node, const Context& context) const {
    const bool isFrame = node.name() == std::string_view("frame");
    if (context.inPicture) throw BakeError("a picture inside a picture");
    if (isFrame && context.atlas.empty()) throw BakeError("<frame> outside an atlas");
    Picture picture{.atlas = isFrame ? context.atlas : "",
                    .name = checkedName(required(node, "name", context), isFrame ? "_" : "_-./"),
                    .origin = placeOf(node, context),
                    .centred = optional(node, "origin", context) != "corner",
                    .trim = optional(node, "trim", context) != "no",
                    .plain = optional(node, "record", context) == "plain",
                    .mayBeEmpty = optional(node, "empty", context) == "yes",
                    .same = optional(node, "same", context),
                    .source = &source_};
    if (picture.same.empty() || node.attribute("size")) picture.size = parseSize(required(node, "size", context));
    if (picture.plain && (!isFrame || picture.trim || !picture.same.empty() || node.attribute("display"))) {
      throw BakeError("a plain record is for an untrimmed frame of its own, shown at its size");
    }
    if (node.attribute("display")) {
      // A particle is shown at its packed size and a picture at its display size, which may be one unit less.
      picture.display = parseSize(required(node, "display", context));
      // With size 32x32, a display of 31x32 passes; 30x32 is 2 short and 33x32 is 1 too large, so
      // both fail.
      const int shortX = picture.size.width - picture.display.width;
      const int shortY = picture.size.height - picture.display.height;
      if (!isFrame || picture.trim || !picture.same.empty() || std::min(shortX, shortY) < 0 ||
          std::max(shortX, shortY) > 1) {
        throw BakeError("display is for an untrimmed frame of its own, at most one unit smaller than its size");
      }
    }
    return picture;
  }

  /// A reference handed to a template keeps the meaning that it has for the caller.
  std::string argument(pugi::xml_attribute attribute, const Context& context) const {
    const auto value = context.names->fill(attribute.value());
    return looksLikeReference(value) ? anchored(value, context) : withAnchoredUrls(value, context);
  }

  std::string anchored(std::string_view target, const Context& context) const {
    const Reference reference(target);
    // In scope 3, `#leaf` becomes `@3#leaf`. A target that is already anchored has `@3` as its
    // file, so it comes back unchanged and can pass through several calls.
    if (!reference.file.empty() && reference.file != fileOf(context).name) return std::string(target);
    return fmt::format("@{}#{}", context.scope, reference.id);
  }

  std::string withAnchoredUrls(std::string_view value, const Context& context) const {
    return replaceUrls(value, [&](std::string_view target) { return anchored(target, context); });
  }

  static std::string optional(xml_node node, const char* name, const Context& context, const char* otherwise = "") {
    return context.names->fill(node.attribute(name).as_string(otherwise));
  }

  static std::string required(xml_node node, const char* name, const Context& context) {
    if (!node.attribute(name)) throw BakeError(fmt::format("<{}> needs \"{}\"", node.name(), name));
    return optional(node, name, context);
  }

  static void noteUse(const Source& used, xml_node to) {
    to.append_child("uses").append_attribute("source") = used.name.c_str();
  }

  // Gives an index, not a reference, because the vector may move its elements when it grows.
  int addScope(IdScope scope) {
    source_.scopes.push_back(std::move(scope));
    return static_cast<int>(source_.scopes.size()) - 1;
  }

  const Source& fileOf(const Context& context) const { return *source_.scopes[context.scope].writtenIn; }

  // The offset counts within the file that the context's scope was written in, so node and context
  // must belong together.
  std::string placeOf(xml_node node, const Context& context) const {
    return fileOf(context).placeOf(node.offset_debug());
  }

  Source& source_;
  const Library& library_;
  Tables& tables_;
};

}  // namespace

void expandSource(Source& source, const Library& library, Tables& tables) {
  Expander(source, library, tables).run();
}

}  // namespace baker
