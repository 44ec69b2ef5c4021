#include "load/Http.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>

namespace load {
namespace {

constexpr timeval kPatience{.tv_sec = 30};

/// The connections that the process's players have opened and been refused.
struct Counts {
  std::atomic<std::uint64_t> opened = 0, refused = 0;
};

Counts& counts() {
  static Counts all;
  return all;
}

}  // namespace

in_addr loopbackAddress(int group) {
  return {htonl((127U << 24) | (1U << 16) | (static_cast<unsigned>(group / 250) << 8) | (group % 250 + 1))};
}

int connectFrom(in_addr from, int port) {
  const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO}) {
    ::setsockopt(descriptor, SOL_SOCKET, option, &kPatience, sizeof kPatience);
  }
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = from};
  const bool bound = ::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  address = {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (!bound || ::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(descriptor);
    ++counts().refused;
    return -1;
  }
  ++counts().opened;
  return descriptor;
}

Connections connectionsSoFar() {
  return {.opened = counts().opened, .refused = counts().refused};
}

Link::~Link() {
  close();
}

Answer Link::send(const std::string& method, const std::string& target, const std::string& body,
                  const std::string& headers) {
  const std::string bytes = fmt::format("{} {} HTTP/1.1\r\nHost: load\r\nContent-Length: {}\r\n{}\r\n{}", method,
                                        target, body.size(), headers, body);
  Answer answer;
  // A connection kept open may have been closed by the server meanwhile: then once more on a new one.
  for (int attempt = 0; attempt < 2 && answer.status == 0; ++attempt) {
    if (socket_ < 0 && (socket_ = connectFrom(from_, port_)) < 0) {
      std::this_thread::sleep_for(backOff_);
      backOff_ = std::min(2 * backOff_, kLongestBackOff);
      break;
    }
    backOff_ = kFirstBackOff;
    if (!exchange(bytes, answer)) close();
  }
  return answer;
}

bool Link::exchange(const std::string& bytes, Answer& answer) {
  if (::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size())) return false;
  buffer_.clear();
  char block[1 << 14];
  std::size_t headEnd = std::string::npos;
  std::size_t length = 0;
  while (true) {
    if (headEnd == std::string::npos && (headEnd = buffer_.find("\r\n\r\n")) != std::string::npos) {
      const auto field = buffer_.find("Content-Length: ");
      if (field == std::string::npos || field > headEnd) return false;
      length = std::strtoul(buffer_.c_str() + field + 16, nullptr, 10);
      headEnd += 4;
    }
    if (headEnd != std::string::npos && buffer_.size() >= headEnd + length) break;
    const ssize_t size = ::recv(socket_, block, sizeof block, 0);
    if (size <= 0) return false;
    buffer_.append(block, size);
  }
  answer = {std::atoi(buffer_.c_str() + buffer_.find(' ')), buffer_.substr(headEnd, length)};
  if (buffer_.find("Connection: close") < headEnd) close();
  return true;
}

void Link::close() {
  if (socket_ >= 0) ::close(socket_);
  socket_ = -1;
}

std::string escaped(const std::string& text) {
  std::string result;
  for (const unsigned char letter : text) {
    if (std::isalnum(letter) || letter == '_' || letter == '-' || letter == '.') {
      result += static_cast<char>(letter);
    } else {
      result += fmt::format("%{:02X}", letter);
    }
  }
  return result;
}

}  // namespace load
