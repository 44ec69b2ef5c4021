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

  /// The threads that a request waits for: those that only read, those that write and wait for their turn at the
  /// database, and a few for those that hash a password. None waits behind another lane's.
  enum class Lane { reading, writing, hashing };
  using Sorter = std::function<Lane(const Request&)>;

  /// The threads that read and write every connection, apart from the one that takes them.
  static constexpr int kNetworkThreads = 2;

  /// Accepts connections as soon as it returns, and hands each request to the threads of the lane that `laneOf` gives
  /// it. Throws when the address cannot be had.
  HttpListener(const ServerOptions& options, Handler handler, Sorter laneOf);
  ~HttpListener();

  int port() const;

private:
  class Implementation;
  std::unique_ptr<Implementation> implementation_;
};

}  // namespace backend
