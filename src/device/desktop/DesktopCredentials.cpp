#include "device/desktop/DesktopCredentials.h"

namespace device {

void DesktopCredentials::load(const std::string& name, const engine::Scope& owner, OnLoaded onLoaded) {
  session_.lookUpSecret(name, owner.guard([this, name, onLoaded = std::move(onLoaded)](const auto& inKeyring) {
    // The file holds a name only while the keyring has not taken its latest secret.
    const auto inFile = file_.get(name);
    onLoaded(inFile ? inFile : inKeyring);
  }));
}

void DesktopCredentials::store(const std::string& name, const std::string& secret, const engine::Scope& owner,
                               OnStored onStored) {
  session_.storeSecret(name, secret,
                       [this, name, secret, report = owner.guard(std::move(onStored))](bool taken) mutable {
                         report(taken ? file_.remove(name) : file_.set(name, secret));
                       });
}

}  // namespace device
