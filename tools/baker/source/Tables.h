#pragma once

#include <map>
#include <string>
#include <vector>

#include "baker/base/Files.h"

namespace baker {

/// The JSON lists that sources loop over, each read once.
class Tables {
public:
  /// Values by what follows the loop's name: ".field" for an object's, nothing for an item that is no object.
  /// Every row has every field of its table; one that it lacks is empty.
  using Row = std::map<std::string, std::string>;

  explicit Tables(Path root) : root_(std::move(root)) {}

  /// The rows of "path.json" or "path.json#key".
  const std::vector<Row>& rows(const std::string& address);

private:
  Path root_;
  std::map<std::string, std::vector<Row>> tables_;
};

}  // namespace baker
