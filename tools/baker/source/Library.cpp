/*
 * Loads the art folder in two passes and answers lookups by name. All files are read and parsed
 * before the first is expanded, because expansion is handed the whole library. A failed source
 * stays in the map with its fault, while a bad palette ends the constructor. pictures_ points into
 * the picture lists of the sources, so those lists must not change once expand() has entered them.
 */
#include "baker/source/Library.h"

#include <algorithm>

#include "baker/base/BakeError.h"
#include "baker/source/Expander.h"

namespace baker {

Library::Library(const Path& root) : art_(std::filesystem::weakly_canonical(root / "art")), tables_(root) {
  palette_.name = "palette.css";
  try {
    palette_.styles = parseStylesheet(readFile(art_ / palette_.name));
  } catch (const BakeError& error) {
    throw BakeError(palette_.name + ": " + error.what());
  }
  for (const auto& file : filesBelow(art_)) {
    if (file.extension() == ".svg") read(file.lexically_relative(art_), file);
  }
  for (auto& [name, source] : sources_) expand(source);
}

const Source& Library::open(const Path& file) {
  // Names are relative to the canonical art folder, so art/../art/a.svg is found as a.svg.
  const auto* source = find(std::filesystem::weakly_canonical(file).lexically_relative(art_).string());
  if (!source) {
    auto& added = read(std::filesystem::absolute(file), file);
    expand(added);
    source = &added;
  }
  if (!source->fault.empty()) throw BakeError(source->fault);
  return *source;
}

const Source* Library::find(std::string_view name) const {
  const auto found = sources_.find(name);
  return found == sources_.end() ? nullptr : &found->second;
}

std::vector<const Picture*> Library::pictures(std::string_view prefix) const {
  std::vector<const Picture*> found;
  for (const auto& [name, picture] : pictures_) {
    if (name.starts_with(prefix)) found.push_back(picture);
  }
  return found;
}

const Picture& Library::original(const Picture& picture) const {
  const auto* current = &picture;
  for (std::size_t steps = 0; !current->same.empty(); ++steps) {
    const auto next = pictures_.find((current->atlas.empty() ? "images" : current->atlas) + "/" + current->same);
    // A chain without a circle takes fewer steps than there are pictures, so reaching that count
    // means that the frames refer to each other in a ring.
    if (next == pictures_.end() || steps == pictures_.size()) {
      throw BakeError(picture.origin + ": " + picture.fullName() + " is the same as \"" + picture.same +
                      "\", which is drawn nowhere");
    }
    current = next->second;
  }
  return *current;
}

const Picture& Library::picture(const std::string& fullName) const {
  const auto found = pictures_.find(fullName);
  if (found == pictures_.end()) throw BakeError("there is no picture \"" + fullName + "\"");
  return *found->second;
}

std::map<std::string, AtlasHeader> Library::atlases() const {
  std::map<std::string, AtlasHeader> atlases;
  for (const auto& [name, source] : sources_) {
    for (const auto& header : source.atlases) {
      auto& atlas = atlases.try_emplace(header.name, header).first->second;
      // Takes the larger of each side: 1024x512 and 512x1024 together ask for 1024x1024. Of
      // several placeholders, the last in the order of source names wins.
      atlas.page = {std::max(atlas.page.width, header.page.width), std::max(atlas.page.height, header.page.height)};
      if (!header.placeholder.empty()) atlas.placeholder = header.placeholder;
    }
  }
  return atlases;
}

std::string Library::faults() const {
  std::string lines;
  for (const auto& [name, source] : sources_) {
    if (!source.fault.empty()) lines += (lines.empty() ? "" : "\n") + source.fault;
  }
  return lines;
}

Source& Library::read(const std::string& name, const Path& file) {
  // The entry is made before reading, so a file that cannot be read still shows up in faults().
  auto& source = sources_[name];
  source.name = name;
  try {
    source.text = readFile(file);
    source.parse();
  } catch (const BakeError& error) {
    source.fault = error.what();
  }
  return source;
}

void Library::expand(Source& source) {
  if (!source.fault.empty()) return;
  try {
    expandSource(source, *this, tables_);
  } catch (const BakeError& error) {
    source.fault = error.what();
  }
  // Runs after a failed expansion too, so pictures noted before the fault can be found. On a
  // duplicate name the first picture stays and this source gets the fault.
  for (const auto& picture : source.pictures) {
    const auto [first, isNew] = pictures_.emplace(picture.fullName(), &picture);
    if (!isNew) source.fault = picture.origin + ": " + first->first + " is already drawn at " + first->second->origin;
  }
}

}  // namespace baker
