#pragma once

#include "device/Credentials.h"
#include "device/Crypto.h"
#include "device/Files.h"
#include "device/Http.h"
#include "device/KeyValueBox.h"
#include "device/SocialNetwork.h"
#include "device/SocialSheets.h"

namespace device {

/// The client of the game's own social network, which lives on the backend's server.
///
/// An identity is a secret that the device makes up and keeps in its credential storage, under the server's host and
/// the display name. So a game that is given the same name finds the same identity, wherever that storage is at hand,
/// while the name alone opens nothing.
class GraphClient : public SocialNetwork {
public:
  GraphClient(Http& http, Credentials& credentials, SecureRandom& random, const Folders& folders, SocialSheets& sheets);

  void useServer(const std::string& backendAddress) override { address_ = backendAddress + "/social"; }
  std::string graphAddress() const override { return address_; }

  void login(const std::string& appId, const std::vector<std::string>& permissions, const engine::Scope& owner,
             OnLogin onLogin) override;
  void request(const GraphRequest& request, const engine::Scope& owner, OnAnswer onAnswer) override;

  /// A dialog that the player cancels is an error: nothing was sent.
  void showDialog(const SocialDialog& dialog, const engine::Scope& owner, OnAnswer onAnswer) override;

private:
  void resumeIdentity(const std::string& name);
  void forgetIdentity();
  void adoptIdentity(const std::string& name);
  void openSession(const Parameters& form);
  void endLogin(const SocialLogin& login);
  std::string secretName(const std::string& name) const;

  void showRequestDialog(Parameters form, const OnAnswer& onAnswer);
  void showFeedDialog(Parameters form, const OnAnswer& onAnswer);

  Http& http_;
  Credentials& credentials_;
  SecureRandom& random_;
  SocialSheets& sheets_;
  KeyValueBox box_;
  std::string address_;
  std::string token_;
  /// Logins that overlap share one sheet and one outcome.
  std::vector<std::pair<engine::Lifetime, OnLogin>> waiting_;
  engine::Scope scope_;
};

}  // namespace device
