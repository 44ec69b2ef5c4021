#pragma once

#include <gmock/gmock.h>

#include "support/OnlinePlayer.h"

namespace game {

/// The real server, and one player who has not started yet.
struct OnlineTest : testing::Test {
  backend::Server server{{.passwordCost = backend::kLowestPasswordCost, .seed = 1}};
  OnlinePlayer player{server};
  device::ScriptedHttp& http = player.phone.http;
};

}  // namespace game
