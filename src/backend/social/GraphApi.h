#pragma once

#include "backend/social/AppRequests.h"

namespace backend {

/// The paths under "/social/". All but "session" and the pictures need the header "Authorization: Bearer <token>".
class GraphApi {
public:
  explicit GraphApi(const Context& context) : context_(context), people_(context), requests_(context) {}

  Response answer(const std::string& path, const Request& request);

  /// Whether the request only reads, so that `answer` may run beside the transactions.
  static bool onlyReads(const Request& request) { return request.method == "GET"; }

private:
  Json get(const Person& me, const std::string& path);
  Json post(const Person& me, const std::string& path, const Parameters& form);
  Json publish(const Person& me, const char* type, const std::string& caption, const std::string& link);
  Response picture(const std::string& id);

  const Context& context_;
  People people_;
  AppRequests requests_;
};

}  // namespace backend
