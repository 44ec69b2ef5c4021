#include "load/Noise.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

#include "load/Calls.h"
#include "wire/Paths.h"

namespace load {
namespace {

using namespace std::chrono_literals;

struct Noise {
  int socket = -1;
  bool slow = false;
};

/// The noisy connections, spread over the servers, each opened again once its server closes it.
class Noises {
public:
  Noises(int idle, int slow, const std::vector<int>& ports, int firstGroup)
      : all_(idle + slow), ports_(ports), firstGroup_(firstGroup) {
    for (std::size_t index = 0; index < all_.size(); ++index) all_[index].slow = index >= std::size_t(idle);
    for (std::size_t index = 0; index < all_.size(); ++index) open(index);
  }
  Noises(const Noises&) = delete;
  ~Noises() {
    for (const Noise& noise : all_) ::close(noise.socket);
  }

  /// Waits a little for the server, sends the slow ones' lines when due, and opens again those that it closed.
  void tend(std::atomic<int>& cut);

private:
  void open(std::size_t index) {
    Noise& noise = all_[index];
    noise.socket = connectFrom(loopbackAddress(firstGroup_ + static_cast<int>(index / kSocketsPerAddress)),
                               ports_[index % ports_.size()]);
    if (noise.slow && noise.socket >= 0) ::send(noise.socket, "GET /1/login HTTP/1.1\r\n", 23, MSG_NOSIGNAL);
  }

  std::vector<Noise> all_;
  const std::vector<int>& ports_;
  int firstGroup_;
  Clock::time_point lastLine_ = Clock::now();
};

void Noises::tend(std::atomic<int>& cut) {
  std::vector<pollfd> waits;
  for (const Noise& noise : all_) waits.push_back({.fd = noise.socket, .events = POLLIN});
  ::poll(waits.data(), waits.size(), 200);
  const bool lineDue = Clock::now() - lastLine_ > 2s;
  if (lineDue) lastLine_ = Clock::now();
  for (std::size_t index = 0; index < all_.size(); ++index) {
    Noise& noise = all_[index];
    bool closed = noise.socket < 0 || (waits[index].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
    if (!closed && noise.slow && lineDue) closed = ::send(noise.socket, "X-Slow: 1\r\n", 11, MSG_NOSIGNAL) <= 0;
    if (closed) {
      if (noise.slow && noise.socket >= 0) ++cut;
      if (noise.socket >= 0) ::close(noise.socket);
      open(index);
    }
  }
}

}  // namespace

void makeNoise(int idle, int slow, const std::vector<int>& ports, int firstGroup, Clock::time_point end,
               const Stop& stop, std::atomic<int>& cut) {
  Noises noises(idle, slow, ports, firstGroup);
  while (Clock::now() < end && !stop.ordered()) noises.tend(cut);
}

void probe(const std::vector<int>& ports, in_addr from, Clock::time_point end, const Stop& stop, Latencies& latencies) {
  do {
    for (const int port : ports) {
      Link link(port, from);
      timed(&latencies, kPlainKind, link, "GET",
            wire::path::fromRoot(wire::path::kClasses, wire::className::kAnnouncement), "",
            kKeys + "Connection: close\r\n");
    }
  } while (!stop.waitFor(100ms) && Clock::now() < end);
}

}  // namespace load
