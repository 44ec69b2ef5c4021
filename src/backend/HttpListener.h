#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backend/Server.h"
#include "backend/base/Message.h"

namespace backend {

/// Speaks HTTP on its own threads, and hands every request to one function. Its destructor waits for no client.
class HttpListener {
public:
  using Handler = std::function<Response(const Request&)>;

  /// Accepts connections as soon as it returns. Throws when the address cannot be had.
  HttpListener(const ServerOptions& options, Handler handler);
  ~HttpListener();

  int port() const;

private:
  class Implementation;
  std::unique_ptr<Implementation> implementation_;
};

}  // namespace backend
