#pragma once

#include <functional>
#include <optional>
#include <string>

#include "device/Service.h"

namespace device {

/// The other programs of the user's desktop session. Any of them may be missing or slow, so nothing here waits for
/// them: the callbacks run in `update`.
class Session : public Service {
public:
  virtual void update() = 0;

  /// Hands the link to the browser or the mail program.
  virtual void open(const std::string& url, std::function<void()> onFailure) = 0;

  virtual bool copyToClipboard(const std::string& text) = 0;
  virtual void notify(const std::string& text) = 0;
  virtual void allowScreenSaver(bool allowed) = 0;

  /// The keyring, which answers in the order of the calls.
  virtual void lookUpSecret(const std::string& name, std::function<void(std::optional<std::string>)> onAnswer) = 0;
  virtual void storeSecret(const std::string& name, const std::string& secret, std::function<void(bool)> onAnswer) = 0;
};

}  // namespace device
