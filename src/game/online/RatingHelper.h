#pragma once

#include <functional>
#include <string>

#include "engine/base/Scope.h"

namespace device {
class Alerts;
struct Device;
class Sharing;
class System;
}  // namespace device

namespace game {

struct Config;
class DbManager;
class I18n;

/// The prompt's buttons, in their order.
enum class RatingAnswer { LoveIt, DontKnow, No };

/// Asks the player to rate the game: on the fourth cleared day, and on every third after that until they decide.
class RatingHelper {
public:
  RatingHelper(const device::Device& device, DbManager& db, const Config& config, const I18n& i18n);

  /// Counts one cleared day, or asks. `questionTitle` is a text or a text's key. The caller pays any reward, so when
  /// the owner has gone before the answer, the answer does not count and the next cleared day asks again.
  void rateThis(const std::string& questionTitle, const engine::Scope& owner,
                std::function<void(RatingAnswer)> onAnswer);

  /// The game's review page in this platform's store; empty on a platform that has none.
  std::string reviewPageLink() const;

private:
  device::Alerts& alerts_;
  device::Sharing& sharing_;
  const device::System& system_;
  DbManager& db_;
  const Config& config_;
  const I18n& i18n_;
};

}  // namespace game
