#pragma once

#include <netinet/in.h>

#include <chrono>
#include <cstdint>
#include <string>

namespace load {

/// A loopback address of its own for each group of clients, since the server caps the connections of each address.
in_addr loopbackAddress(int group);

/// Opens a connection to the port from `from`. -1 when it cannot.
int connectFrom(in_addr from, int port);

/// The connections that this process opened so far, and those that it could not open.
struct Connections {
  std::uint64_t opened = 0, refused = 0;
};
Connections connectionsSoFar();

struct Answer {
  int status = 0;  ///< 0 when no answer came.
  std::string body;
};

/// One client's connection, kept open from one request to the next and opened again when the server closed it. When
/// the server takes no connection, each request waits longer before it gives up, up to a second, so that clients
/// that find no server do not spin.
class Link {
public:
  Link(int port, in_addr from) : port_(port), from_(from) {}
  Link(const Link&) = delete;
  ~Link();

  /// `headers` is a block of lines, each ending in CRLF.
  Answer send(const std::string& method, const std::string& target, const std::string& body,
              const std::string& headers = "");

private:
  bool exchange(const std::string& bytes, Answer& answer);
  void close();

  int port_;
  in_addr from_;
  int socket_ = -1;
  std::string buffer_;
  std::chrono::milliseconds backOff_ = kFirstBackOff;

  static constexpr std::chrono::milliseconds kFirstBackOff{50}, kLongestBackOff{1000};
};

/// Escapes a text for a URL or a form.
std::string escaped(const std::string& text);

}  // namespace load
