#pragma once

#include "game/ui/Display.h"

namespace game {

/// Short messages in the middle of the screen, over everything else.
class Toasts {
public:
  explicit Toasts(Group& layer) : layer_(layer) {}

  /// Stays for 2.3 s and the fade's length, and then fades away.
  Group& showToast(std::string text, Millis fade = 300ms);

  /// Stays until the caller removes it.
  Group& showLastingToast(std::string text);

  /// The texts on the screen, oldest first.
  std::vector<std::string> shown() const;

private:
  Ref<Group> layer_;
};

}  // namespace game
