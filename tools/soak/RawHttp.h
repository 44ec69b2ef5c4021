#pragma once

#include <string>
#include <utility>
#include <vector>

namespace soak {

/// A request that is written out exactly as it stands, however wrong.
struct RawRequest {
  std::string method;
  std::string target;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  std::string bytes() const;
};

struct RawAnswer {
  /// 0 when no answer came.
  int status = 0;
  std::string body;
};

enum class Client { waits, hangsUp };

/// Sends any bytes to a port of this machine, and reads until the server closes. Throws when nobody listens there, or
/// when the server neither answers nor closes.
RawAnswer sendRaw(int port, const std::string& bytes, Client client = Client::waits);

}  // namespace soak
