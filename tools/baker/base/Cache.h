#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "baker/base/Files.h"

namespace baker {

/// Names a result by everything that went into it.
std::string digestOf(std::string_view recipe);

/// A folder of finished work, each file named after the digest of its recipe. Several bakers may use one at once,
/// and it may be deleted between bakes.
class Cache {
public:
  explicit Cache(Path folder) : folder_(std::move(folder)) {}

  bool has(const std::string& entry) const;
  std::string read(const std::string& entry) const;
  void write(const std::string& entry, std::string_view bytes) const;

  /// Calls `make`, which must write the entry, unless the entry is there or another baker is about to deliver it.
  void ensure(const std::string& entry, const std::function<void()>& make) const;

private:
  Path pathOf(const std::string& entry) const;

  Path folder_;
};

}  // namespace baker
