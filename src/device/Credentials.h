#pragma once

#include <functional>
#include <optional>
#include <string>

#include "device/Service.h"
#include "engine/base/Scope.h"

namespace device {

/// The protected storage of secrets. It may have to ask the player to unlock it, so it answers later, in the order of
/// the calls. All of a user's games share it: a name must be unique to its account, as a user name is.
class Credentials : public Service {
public:
  using OnLoaded = std::function<void(const std::optional<std::string>& secret)>;
  using OnStored = std::function<void(bool stored)>;

  virtual void load(const std::string& name, const engine::Scope& owner, OnLoaded onLoaded) = 0;
  virtual void store(const std::string& name, const std::string& secret, const engine::Scope& owner,
                     OnStored onStored) = 0;
};

}  // namespace device
