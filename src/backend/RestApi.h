#pragma once

#include "backend/accounts/Accounts.h"

namespace backend {

/// The paths under "/1/": accounts, the two classes that can be queried, and the four functions.
class RestApi {
public:
  explicit RestApi(const Context& context) : context_(context), accounts_(context) {}

  Response answer(const std::string& path, const Request& request);

private:
  void checkKeys(const Request& request) const;
  Json query(const std::string& className, const Parameters& form);
  Json call(const std::string& function, const Json& parameters, const std::optional<User>& user);

  const Context& context_;
  Accounts accounts_;
};

}  // namespace backend
