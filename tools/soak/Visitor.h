#pragma once

#include <nlohmann/json_fwd.hpp>

#include "backend/Server.h"
#include "soak/RawHttp.h"

namespace soak {

/// A player with an account, an identity and some progress, who speaks to the server without the game.
class Visitor {
public:
  /// Signs up. The password, the e-mail address and the device's id all hold `secret()`.
  Visitor(const backend::Server& server, std::string name);

  /// Every kind of request that the game makes, with this player's session and aimed at the other player.
  std::vector<RawRequest> requestsAbout(const Visitor& other) const;

  /// Sends a request that must be accepted.
  nlohmann::json ask(const RawRequest& request) const;

  /// Opens a new session and a new access token, and gives all that the server keeps for this player.
  nlohmann::json signInAndReadAll();

  RawRequest helpersRequest() const;
  RawRequest scoresRequest(const Visitor& of) const;
  std::string secret() const { return "hidden" + name; }

  const std::string name;
  std::string objectId, facebookId, sessionToken, accessToken;
  std::vector<std::string> friendIds;

private:
  RawRequest rest(const char* method, const std::string& path, std::string body) const;
  RawRequest social(const char* method, const std::string& path, std::string form = {}) const;
  RawRequest progressRequest(const std::string& userId) const;
  RawRequest submitRequest(double score) const;
  std::string authData(const std::string& claimedId) const;

  int port_;
  std::string dishId_;
};

}  // namespace soak
