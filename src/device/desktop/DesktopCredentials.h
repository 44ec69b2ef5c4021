#pragma once

#include "device/Credentials.h"
#include "device/Files.h"
#include "device/KeyValueBox.h"
#include "device/desktop/Session.h"

namespace device {

/// Secrets go to the keyring or, when that does not take them, to a file that only the player can read.
class DesktopCredentials : public Credentials {
public:
  DesktopCredentials(const Folders& folders, Session& session)
      : file_(folders.documents, "credentials"), session_(session) {}

  void load(const std::string& name, const engine::Scope& owner, OnLoaded onLoaded) override;
  void store(const std::string& name, const std::string& secret, const engine::Scope& owner,
             OnStored onStored) override;

private:
  KeyValueBox file_;
  Session& session_;
};

}  // namespace device
