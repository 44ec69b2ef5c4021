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
  using Sorter = std::function<bool(const Request&)>;

  /// Accepts connections as soon as it returns. The requests that `isSlow` picks, such as those that hash a password,
  /// wait for a few threads of their own, so that the others never wait behind them. Throws when the address cannot
  /// be had.
  HttpListener(const ServerOptions& options, Handler handler, Sorter isSlow);
  ~HttpListener();

  int port() const;

private:
  class Implementation;
  std::unique_ptr<Implementation> implementation_;
};

}  // namespace backend
