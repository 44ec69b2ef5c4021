#pragma once

#include <functional>
#include <string>

#include "device/Service.h"
#include "engine/base/Scope.h"

namespace device {

struct Mail {
  std::string subject;
  std::string body;

  bool operator==(const Mail&) const = default;
};

/// Hands links and texts to the device's other applications.
class Sharing : public Service {
public:
  /// An empty link opens nothing.
  virtual void openUrl(const std::string& url) = 0;

  virtual void composeSms(const std::string& body) = 0;
  virtual void composeMail(const Mail& mail) = 0;

  /// The share sheet of iOS.
  virtual void shareOnTwitter(const std::string& text, const engine::Scope& owner,
                              std::function<void(bool sent)> onClosed) = 0;
};

enum class TwitterEvent { Authorised, Posted, Failed };

/// Posts for the player on platforms that have no share sheet.
class TwitterClient : public Service {
public:
  using Listener = std::function<void(TwitterEvent)>;

  /// The listener replaces an earlier one and hears the outcome of every later call.
  virtual void init(const std::string& consumerKey, const std::string& consumerSecret, const engine::Scope& owner,
                    Listener listener) = 0;

  virtual bool isAuthorised() const = 0;
  virtual void authorise() = 0;
  virtual void post(const std::string& text) = 0;
};

}  // namespace device
