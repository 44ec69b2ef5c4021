#pragma once

#include <string>

namespace game {

// The params with which the hub opens its own dialogs.

struct AnnouncementParams {
  /// The whole text of the newsletter row that was tapped.
  std::string message;
};

struct TutorialConfirmationParams {
  /// A new player cannot decline.
  bool isFirstTime = false;
};

}  // namespace game
