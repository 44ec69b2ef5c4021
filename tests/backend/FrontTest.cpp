#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>

#include "Wire.h"
#include "backend/HttpListener.h"

namespace backend::test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// A client that speaks HTTP by hand, from any address of the loopback network.
class RawClient {
public:
  RawClient(int port, const char* from = "127.0.0.1") {
    // Only a client that never hears from the server waits this long.
    const timeval patience{.tv_sec = 30};
    ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
    ::inet_pton(AF_INET, from, &address.sin_addr);
    EXPECT_EQ(::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    address.sin_port = htons(port);
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    EXPECT_EQ(::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  }
  RawClient(const RawClient&) = delete;
  ~RawClient() { ::close(socket_); }

  /// False once the server has closed the connection.
  bool send(const std::string& bytes) { return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0; }

  /// One answer, or what came before the server closed the connection.
  std::string answer() {
    std::string received;
    for (char byte = 0; !received.ends_with("\r\n\r\n") && ::recv(socket_, &byte, 1, 0) == 1;) received += byte;
    const auto length = received.find("Content-Length: ");
    if (length == std::string::npos) return received;
    std::string body(std::stoul(received.substr(length + 16)), '\0');
    const auto size = ::recv(socket_, body.data(), body.size(), MSG_WAITALL);
    return received + body.substr(0, std::max<ssize_t>(size, 0));
  }

  /// Waits for the server to close the connection, for no longer than `most`.
  bool closesWithin(std::chrono::milliseconds most) {
    pollfd waiting{.fd = socket_, .events = POLLIN};
    char byte = 0;
    return ::poll(&waiting, 1, static_cast<int>(most.count())) == 1 && ::recv(socket_, &byte, 1, MSG_DONTWAIT) <= 0;
  }

private:
  const int socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

/// The answer to a connection beyond the caps.
const auto kBusy = AllOf(StartsWith("HTTP/1.1 503"), HasSubstr(R"("code":2)"), HasSubstr("Retry-After: 1"));

const std::string kAnnouncements = "GET /1/classes/Announcement HTTP/1.1\r\nHost: t\r\n";

class BackendFront : public Wire {
protected:
  /// A whole request for the announcements.
  std::string request(const std::string& headers = "") const {
    return kAnnouncements + headers + "X-Parse-Application-Id: " + options.appId +
           "\r\nX-Parse-REST-API-Key: " + options.restKey + "\r\n\r\n";
  }
};

TEST_F(BackendFront, CutsOffASlowClientAtTheDeadlineAndAnswersTheOthersMeanwhile) {
  options.idleTimeout = 1h;
  options.requestDeadline = 500ms;
  restart();
  std::vector<std::unique_ptr<RawClient>> slow;
  for (int client = 0; client < 20; ++client) {
    slow.push_back(std::make_unique<RawClient>(server->port()));
    slow.back()->send(kAnnouncements);
  }
  EXPECT_EQ(query("Announcement", {}).status, 200);

  // Each sends another header line every 50 ms, and so is never idle, until the server cuts it off.
  for (auto& client : slow) {
    int lines = 0;
    while (client->send("X-Line: " + std::to_string(lines) + "\r\n") && !client->closesWithin(50ms)) {
      ASSERT_LT(++lines, 200) << "a slow client is still heard after 10 s";
    }
    EXPECT_THAT(client->answer(), IsEmpty());
  }
  EXPECT_EQ(query("Announcement", {}).status, 200);
}

TEST_F(BackendFront, RefusesConnectionsBeyondTheCapsOfAnAddressAndOfAll) {
  options.connections = 4;
  options.connectionsPerAddress = 2;
  restart();
  const RawClient first(server->port(), "127.0.0.2"), second(server->port(), "127.0.0.2");
  RawClient third(server->port(), "127.0.0.2");
  third.send(request());
  EXPECT_THAT(third.answer(), kBusy);

  RawClient other(server->port(), "127.0.0.3");
  other.send(request());
  EXPECT_THAT(other.answer(), StartsWith("HTTP/1.1 200"));
  const RawClient fourth(server->port(), "127.0.0.4");
  RawClient beyondAll(server->port(), "127.0.0.5");
  beyondAll.send(request());
  EXPECT_THAT(beyondAll.answer(), kBusy);
}

TEST_F(BackendFront, TakesAndRefusesConnectionsWhileAllItsNetworkThreadsAreBusy) {
  // Each thread that dates an answer waits while the gate is shut.
  struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool shut = false;
    int waiting = 0;

    void set(bool shutting) {
      const std::scoped_lock lock(mutex);
      shut = shutting;
      changed.notify_all();
    }
  };
  const auto gate = std::make_shared<Gate>();
  options.now = [gate] {
    std::unique_lock lock(gate->mutex);
    if (gate->shut) {
      ++gate->waiting;
      gate->changed.notify_all();
      gate->changed.wait(lock, [&] { return !gate->shut; });
    }
    return systemTime();
  };
  options.connectionsPerAddress = HttpListener::kNetworkThreads;
  restart();
  // Opened again before the server stops, whatever fails.
  const std::unique_ptr<Gate, void (*)(Gate*)> opening(gate.get(), [](Gate* shut) { shut->set(false); });

  gate->set(true);
  std::vector<std::unique_ptr<RawClient>> held;
  for (int thread = 0; thread < HttpListener::kNetworkThreads; ++thread) {
    held.push_back(std::make_unique<RawClient>(server->port(), "127.0.0.2"));
    held.back()->send(request());
  }
  {
    std::unique_lock lock(gate->mutex);
    gate->changed.wait(lock, [&] { return gate->waiting == HttpListener::kNetworkThreads; });
  }
  // No thread is left to read or write a connection: one beyond the cap is still refused, and one within it taken.
  RawClient beyond(server->port(), "127.0.0.2");
  EXPECT_THAT(beyond.answer(), kBusy);
  RawClient within(server->port(), "127.0.0.3");
  within.send(request());

  gate->set(false);
  for (auto& client : held) EXPECT_THAT(client->answer(), StartsWith("HTTP/1.1 200"));
  EXPECT_THAT(within.answer(), StartsWith("HTTP/1.1 200"));
}

TEST_F(BackendFront, KeepsAConnectionForTheNextRequestAndClosesItWhenIdle) {
  options.idleTimeout = 500ms;
  restart();
  RawClient client(server->port());
  for (int round = 0; round < 2; ++round) {
    client.send(request());
    EXPECT_THAT(client.answer(), AllOf(StartsWith("HTTP/1.1 200"), HasSubstr("\"results\"")));
  }
  EXPECT_TRUE(client.closesWithin(30s));

  RawClient closing(server->port());
  closing.send(request("Connection: close\r\n"));
  EXPECT_THAT(closing.answer(), StartsWith("HTTP/1.1 200"));
  EXPECT_TRUE(closing.closesWithin(30s));
}

}  // namespace
}  // namespace backend::test
