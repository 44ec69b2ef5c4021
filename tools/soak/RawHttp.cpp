#include "soak/RawHttp.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "soak/Kinds.h"

namespace soak {
namespace {

constexpr timeval kPatience{.tv_sec = 60};

struct Socket {
  Socket() = default;
  Socket(const Socket&) = delete;
  ~Socket() { ::close(descriptor); }

  const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

std::string readToEnd(int descriptor) {
  std::string received;
  char block[1 << 14];
  ssize_t size = 0;
  while ((size = ::recv(descriptor, block, sizeof block, 0)) > 0) received.append(block, size);
  require(size == 0 || errno != EAGAIN, "The server hangs.");
  return received;
}

}  // namespace

std::string RawRequest::bytes() const {
  // The answer is read to the end of the connection.
  std::string text = method + " " + target +
                     " HTTP/1.1\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
  for (const auto& [name, value] : headers) text += name + ": " + value + "\r\n";
  return text + "\r\n" + body;
}

RawAnswer sendRaw(int port, const std::string& bytes, Client client) {
  const Socket socket;
  for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO}) {
    ::setsockopt(socket.descriptor, SOL_SOCKET, option, &kPatience, sizeof kPatience);
  }
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  require(::connect(socket.descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0,
          "The server no longer listens.");
  // A server that has heard enough may close before all is sent.
  ::send(socket.descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  if (client == Client::hangsUp) ::shutdown(socket.descriptor, SHUT_WR);

  const std::string received = readToEnd(socket.descriptor);
  const auto headEnd = received.find("\r\n\r\n");
  if (headEnd == std::string::npos) return {};
  return {std::atoi(received.c_str() + received.find(' ')), received.substr(headEnd + 4)};
}

}  // namespace soak
