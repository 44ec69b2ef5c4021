#pragma once

#include <optional>
#include <string>

#include "engine/base/Signal.h"

namespace game {

/// What a service without a display has to tell the player about its work.
struct StatusToast {
  std::string text;
  /// One that does not fade stays until the next one, or until it is removed.
  bool fades = false;

  bool operator==(const StatusToast&) const = default;
};

/// Each toast replaces the one before it; nothing only removes that.
using StatusToasts = engine::Signal<const std::optional<StatusToast>&>;

}  // namespace game
