#pragma once

#include <map>
#include <string>
#include <string_view>

namespace baker {

/// The names that `{...}` may use at one place in a source. Those of `outer` show through, then those of `further`.
class Names {
public:
  explicit Names(const Names* outer = nullptr, const Names* further = nullptr) : outer_(outer), further_(further) {}

  void set(std::string name, std::string value) { values_[std::move(name)] = std::move(value); }
  const std::string* find(std::string_view name) const;

  /// The text with each `{...}` replaced by its value.
  std::string fill(std::string_view text) const;

private:
  const Names* outer_;
  const Names* further_;
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace baker
