#pragma once

#include "backend/accounts/Accounts.h"

namespace backend {

/// The paths under `wire::kRestRoot` (wire/Paths.h): accounts, the two classes that can be queried, and the four
/// functions.
class RestApi {
public:
  explicit RestApi(const Context& context);

  /// Runs `work`, which only reads, beside the transactions.
  using Reading = std::function<void(const std::function<void()>& work)>;

  /// The password work of a sign-up or a sign-in, done before `answer` and outside the lock, which `reading` reads
  /// the stored hash in. Nothing for any other request, and for one that `answer` will refuse anyway.
  PasswordProof provePassword(const std::string& path, const Request& request, const Reading& reading);

  /// Whether the request is a sign-up or a sign-in that hashes a password, as far as its head tells.
  bool checksPassword(const std::string& path, const Request& request) const;

  /// Whether the request only reads, so that `answer` may run beside the transactions.
  bool onlyReads(const std::string& path, const Request& request) const;

  /// Under the lock, or beside it for a request that only reads.
  Response answer(const std::string& path, const Request& request, const PasswordProof& proof);

private:
  void checkKeys(const Request& request) const;
  Json query(const std::string& className, const Parameters& form);
  Json call(const std::string& function, const Json& parameters, const std::optional<User>& user);

  const Context& context_;
  Accounts accounts_;
  // The same for everyone as long as the server runs.
  const Response levelData_;
};

}  // namespace backend
