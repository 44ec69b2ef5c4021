#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "baker/base/Files.h"
#include "baker/source/Source.h"
#include "baker/source/Tables.h"

namespace baker {

/// All sources of a project's art folder, expanded. A bad source keeps its fault and hinders only those who use it.
class Library {
public:
  explicit Library(const Path& root);

  /// Adds a file from anywhere, unless it is among the sources already.
  const Source& open(const Path& file);

  /// Null when there is no such source.
  const Source* find(std::string_view name) const;

  /// The pictures whose full names start with `prefix`, in name order.
  std::vector<const Picture*> pictures(std::string_view prefix = "") const;

  /// The picture that is drawn for this one: itself, or the frame that it is the same as.
  const Picture& original(const Picture& picture) const;
  const Picture& picture(const std::string& fullName) const;

  /// What all sources together ask of each atlas, by its name.
  std::map<std::string, AtlasHeader> atlases() const;

  const Source& palette() const { return palette_; }

  /// One line for each bad source; empty when all is well.
  std::string faults() const;

private:
  Source& read(const std::string& name, const Path& file);
  void expand(Source& source);

  Path art_;
  Tables tables_;
  Source palette_;
  std::map<std::string, Source, std::less<>> sources_;
  std::map<std::string, const Picture*> pictures_;
};

}  // namespace baker
