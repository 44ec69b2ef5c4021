#pragma once

#include <stdexcept>

namespace baker {

/// A fault in the sources or the surroundings, worded for the person who must mend it.
class BakeError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

}  // namespace baker
