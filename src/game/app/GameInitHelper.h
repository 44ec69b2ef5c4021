#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "device/System.h"
#include "engine/base/Scope.h"

namespace game {

class GameClock;
struct Services;
struct UserRecord;

/// Start-up and the application's life cycle: it opens the saved game, prepares the outside services, and signs in and
/// syncs at every start and after a long absence. It alone sets the game clock.
class GameInitHelper {
public:
  GameInitHelper(Services& game, GameClock& clock) : game_(game), clock_(clock) {}

  /// Throws `sqlite::DatabaseError` when the saved game cannot be used.
  void init(const std::string& backendAddress);

private:
  void initAnalytics();
  void onSystemEvent(device::SystemEvent event);
  void onStart();
  void onResume();
  void loadFirstScene(bool isResume);
  void signIn(bool isResume);
  void refuseFirstRun();
  void finishFirstScene(bool isResume, const std::optional<UserRecord>& loginUser);

  Services& game_;
  GameClock& clock_;
  std::time_t suspendTime_ = 0;
  bool isHubDue_ = false;
  engine::Scope scope_;
};

}  // namespace game
