#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace device {

/// A few named texts that outlive the run, in one file of a folder. A missing or unreadable box is empty.
class KeyValueBox {
public:
  KeyValueBox(const std::filesystem::path& folder, const std::string& name) : file_(folder / (name + ".json")) {}

  std::optional<std::string> get(const std::string& key) const;

  /// Saves at once and atomically. False when the box could not be written, which leaves it as it was.
  [[nodiscard]] bool set(const std::string& key, const std::string& value);
  [[nodiscard]] bool remove(const std::string& key);

private:
  using Values = std::map<std::string, std::string>;

  Values load() const;
  bool save(const Values& values) const;

  std::filesystem::path file_;
};

}  // namespace device
