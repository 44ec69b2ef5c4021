#pragma once

#include <functional>
#include <string>

#include "device/Service.h"
#include "engine/base/Scope.h"

namespace device {

/// The platform's network of players.
class GameNetwork : public Service {
public:
  virtual void init(const std::string& provider, const engine::Scope& owner,
                    std::function<void(bool signedIn)> onAnswer) = 0;
};

}  // namespace device
