#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "device/Service.h"

namespace device {

/// Chance that nobody can predict, for secrets and unique ids.
class SecureRandom : public Service {
public:
  /// That many lower-case hex digits.
  std::string hex(std::size_t digits);

  /// A whole number from 0 up to but not including `limit`.
  int below(int limit);

private:
  virtual std::uint64_t next() = 0;
};

/// The operating system's secure random source. Throws std::runtime_error when that fails.
class SystemRandom : public SecureRandom {
private:
  std::uint64_t next() override;
};

}  // namespace device
