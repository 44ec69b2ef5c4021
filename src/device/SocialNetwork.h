#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "device/Service.h"
#include "device/Url.h"
#include "engine/base/Scope.h"

namespace device {

struct SocialLogin {
  /// `IdentityGone`: the identity that this device signed in with is lost for good, to the network or to the device.
  enum class Phase { Login, LoginFailed, LoginCancelled, Logout, IdentityGone };

  Phase phase = Phase::LoginFailed;
  std::string token;
  std::time_t expiration = 0;

  bool succeeded() const { return phase == Phase::Login; }
};

struct GraphRequest {
  /// Without a leading "/", such as "me/friends"; empty for the root.
  std::string path;
  std::string method = "GET";
  Parameters parameters;
};

struct SocialDialog {
  /// "apprequests" or "feed".
  std::string action;
  Parameters parameters;
};

struct SocialAnswer {
  bool isError = false;
  /// The HTTP status, or 0 when no answer came.
  int status = 0;
  /// JSON text from outside, not yet checked.
  std::string response;
};

/// The social network's client. Requests and dialogs use the session of the latest login, and fail without one.
/// Each call has its own callback, so operations that overlap cannot take each other's answers.
class SocialNetwork : public Service {
public:
  using OnLogin = std::function<void(const SocialLogin&)>;
  using OnAnswer = std::function<void(const SocialAnswer&)>;

  /// Names the backend, without a final "/", before the first login. The game's own network lives on that server.
  virtual void useServer(const std::string& backendAddress) = 0;

  /// Asks the player only when the device holds no session yet.
  virtual void login(const std::string& appId, const std::vector<std::string>& permissions, const engine::Scope& owner,
                     OnLogin onLogin) = 0;

  virtual void request(const GraphRequest& request, const engine::Scope& owner, OnAnswer onAnswer) = 0;
  virtual void showDialog(const SocialDialog& dialog, const engine::Scope& owner, OnAnswer onAnswer) = 0;

  /// Where the Graph is, without a final "/". The links of profile pictures begin with it.
  virtual std::string graphAddress() const = 0;
};

/// Ids as a dialog's parameter `to` lists them.
std::string commaSeparated(const std::vector<std::string>& ids);

}  // namespace device
