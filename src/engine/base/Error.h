#pragma once

#include <stdexcept>

namespace engine {

/// Something that the program cannot go on without is missing. The message is written for the player.
class FatalError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
