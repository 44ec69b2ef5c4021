#pragma once

#include <string_view>

#include "device/Service.h"

namespace device {

/// Where diagnostic lines go. Never give it a password or a token.
class Console : public Service {
public:
  virtual void print(std::string_view line) = 0;
};

}  // namespace device
