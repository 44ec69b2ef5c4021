#pragma once

#include "backend/social/People.h"

namespace backend {

/// The requests and gifts that friends send each other. Each is seen and deleted by its recipient alone.
class AppRequests {
public:
  explicit AppRequests(const Context& context) : context_(context), store_(context.store), people_(context) {}

  /// Sends `data` and `message` to the ids in `to`. A chef answers "requestX" at once with the gift "sendX".
  Json send(const Person& sender, const Parameters& form);

  /// Newest first.
  Json receivedBy(const Person& person);

  /// Runs a list of {"method": "DELETE", "relative_url": id}, and gives the outcome of each.
  Json deleteBatch(const Person& person, const Json& batch);

private:
  void deliver(const std::string& senderId, const std::string& recipientId, const std::string& data,
               const std::string& message);

  const Context& context_;
  Store& store_;
  People people_;
};

}  // namespace backend
