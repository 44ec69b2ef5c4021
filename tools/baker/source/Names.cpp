/*
 * Looks up names through nested scopes and fills {...} in a text. fill() tries the whole formula
 * as a name and otherwise hands it to Arithmetic, a recursive descent parser: sum() calls
 * product(), which calls factor(), which returns to sum() for a bracket. They all consume rest_
 * from the front, while formula_ stays whole for messages.
 */
#include "baker/source/Names.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "baker/base/BakeError.h"
#include "baker/base/Text.h"

namespace baker {
namespace {

/// Works out `+ - * /` and brackets over names and numbers.
class Arithmetic {
public:
  Arithmetic(std::string_view formula, const Names& names) : formula_(formula), rest_(formula), names_(names) {}

  double result() {
    const double value = sum();
    // Catches what no operator joins: {2 3} stops with 3 left over.
    if (!rest_.empty()) fail(fmt::format("\"{}\" is out of place", rest_));
    // Floating-point division by zero gives infinity or NaN rather than an error, hence this
    // check.
    if (!std::isfinite(value)) fail("division by zero");
    return value;
  }

private:
  double sum() {
    // Folds from the left: 8-3-2 is 5-2, which is 3.
    double value = product();
    while (const char sign = take("+-")) value += sign == '+' ? product() : -product();
    return value;
  }

  double product() {
    double value = factor();
    while (const char sign = take("*/")) value = sign == '*' ? value * factor() : value / factor();
    return value;
  }

  double factor() {
    if (const char sign = take("+-")) return sign == '+' ? factor() : -factor();
    if (!take("(")) return operand();
    const double value = sum();
    if (!take(")")) fail("a bracket is never closed");
    return value;
  }

  double operand() {
    const auto word = rest_.substr(0, rest_.find_first_of("+-*/() "));
    rest_.remove_prefix(word.size());
    if (const auto number = numberIn(word)) return *number;
    const auto* value = names_.find(word);
    if (!value) fail(fmt::format("unknown name \"{}\"", word));
    const auto number = numberIn(*value);
    if (!number) fail(fmt::format("{} is \"{}\", not a number", word, *value));
    return *number;
  }

  /// Consumes and returns the next character if it is one of `signs`.
  char take(std::string_view signs) {
    rest_ = trimmed(rest_);
    if (rest_.empty() || signs.find(rest_.front()) == std::string_view::npos) return '\0';
    const char sign = rest_.front();
    rest_.remove_prefix(1);
    return sign;
  }

  [[noreturn]] void fail(const std::string& fault) const {
    throw BakeError(fmt::format("{} in {{{}}}", fault, formula_));
  }

  std::string_view formula_;
  std::string_view rest_;
  const Names& names_;
};

}  // namespace

// Own values hide those of outer_, and the whole outer chain is searched before further_. Both
// pointers are borrowed and must outlive this object.
const std::string* Names::find(std::string_view name) const {
  if (const auto own = values_.find(name); own != values_.end()) return &own->second;
  const auto* value = outer_ ? outer_->find(name) : nullptr;
  return value || !further_ ? value : further_->find(name);
}

std::string Names::fill(std::string_view text) const {
  return replaceBetween(text, "{", "}", [this](std::string_view formula) {
    // A plain name keeps its text, so 007 does not become 7. Computed values are rounded to six
    // decimals: 0.1+0.2 gives 0.3, and 10/3 gives 3.333333.
    if (const auto* value = find(trimmed(formula))) return *value;
    // Adding zero turns -0 into 0, which matters in a name or an id.
    return fmt::format("{:.10g}", std::round(Arithmetic(formula, *this).result() * 1e6) / 1e6 + 0.0);
  });
}

}  // namespace baker
