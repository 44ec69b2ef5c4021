#include "backend/HttpListener.h"

#include <httplib.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <thread>

#include "backend/base/Dates.h"

namespace backend {
namespace {

constexpr std::size_t kLargestBody = 1 << 20;
constexpr int kPayloadTooLarge = 413;
constexpr int kNotFound = 404;

Request translate(const httplib::Request& from) {
  Request request{.method = from.method, .path = from.path};
  if (const auto mark = from.target.find('?'); mark != std::string::npos) {
    request.query = Parameters::fromForm(std::string_view(from.target).substr(mark + 1));
  }
  for (auto [name, value] : from.headers) {
    std::string lowered = name;
    std::ranges::transform(name, lowered.begin(), [](unsigned char letter) { return std::tolower(letter); });
    request.headers.set(lowered, value);
  }
  return request;
}

void write(const Response& response, httplib::Response& to) {
  to.status = response.status;
  to.set_content(response.body, response.contentType);
}

/// Gives the library's own refusals the form of ours.
void explainRefusal(const httplib::Request&, httplib::Response& to) {
  if (!to.body.empty()) return;
  if (to.status == kPayloadTooLarge) return write(Refusal(ErrorCode::tooLarge, "the body is too large").response(), to);
  if (to.status == kNotFound) return write(Refusal::unknownPath().response(), to);
  write(Refusal(ErrorCode::invalidJson, "malformed request").response(), to);
}

/// The library's own limit does not cover chunked and compressed bodies.
bool readBody(const httplib::ContentReader& reader, std::string& body, httplib::Response& to) {
  const bool complete = reader([&](const char* data, std::size_t size) {
    body.append(data, size);
    return body.size() <= kLargestBody;
  });
  if (body.size() > kLargestBody) to.status = kPayloadTooLarge;
  return complete;
}

}  // namespace

class HttpListener::Implementation : httplib::Server {
public:
  Implementation(const ServerOptions& options, HttpListener::Handler handler) {
    route(std::move(handler));
    set_post_routing_handler([now = options.now](auto&, auto& to) { to.set_header("Date", httpDate(now())); });
    bind(options.host, options.port);
    acceptor_ = std::thread([this] { listen_after_bind(); });
  }

  ~Implementation() override {
    const socket_t listening = svr_sock_.exchange(INVALID_SOCKET);
    ::shutdown(listening, SHUT_RDWR);
    {
      const std::scoped_lock lock(mutex_);
      for (const socket_t connection : connections_) ::shutdown(connection, SHUT_RDWR);
    }
    acceptor_.join();
    ::close(listening);
  }

  int port() const { return port_; }

private:
  void route(HttpListener::Handler handler) {
    const auto withoutBody = [handler](const httplib::Request& from, httplib::Response& to) {
      write(handler(translate(from)), to);
    };
    const auto withBody = [handler](const httplib::Request& from, httplib::Response& to,
                                    const httplib::ContentReader& reader) {
      if (from.is_multipart_form_data()) return explainRefusal(from, to);
      Request request = translate(from);
      if (readBody(reader, request.body, to)) write(handler(request), to);
    };
    Get(".*", withoutBody).Post(".*", withBody).Put(".*", withBody).Patch(".*", withBody).Delete(".*", withBody);
    set_payload_max_length(kLargestBody);
    set_error_handler(httplib::Server::Handler(explainRefusal));
  }

  void bind(const std::string& host, int port) {
    set_tcp_nodelay(true);
    // By default the library lets two servers share a port, and with it each other's players.
    set_socket_options([](socket_t socket) {
      const int yes = 1;
      ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    port_ = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
    if (port_ < 0) throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
    // The library's queue of five would make a burst of picture requests wait a second.
    ::listen(svr_sock_, SOMAXCONN);
  }

  /// One request for each connection, so that an idle client holds neither a thread nor the server's end.
  bool process_and_close_socket(socket_t connection) override {
    if (admit(connection)) {
      httplib::detail::process_client_socket(connection, read_timeout_sec_, 0, write_timeout_sec_, 0,
                                             [this](httplib::Stream& stream) { return answer(stream); });
    }
    const std::scoped_lock lock(mutex_);
    connections_.erase(connection);
    return ::close(connection) == 0;
  }

  bool admit(socket_t connection) {
    const std::scoped_lock lock(mutex_);
    connections_.insert(connection);
    return svr_sock_ != INVALID_SOCKET;
  }

  bool answer(httplib::Stream& stream) {
    bool closed = false;
    return process_request(stream, /*close_connection=*/true, closed, [](httplib::Request& request) {
      // Compressing the game data takes far longer than sending it.
      request.headers.erase("Accept-Encoding");
      request.ranges.clear();
    });
  }

  int port_ = 0;
  std::mutex mutex_;
  std::set<socket_t> connections_;
  std::thread acceptor_;
};

HttpListener::HttpListener(const ServerOptions& options, Handler handler)
    : implementation_(std::make_unique<Implementation>(options, std::move(handler))) {}

HttpListener::~HttpListener() = default;

int HttpListener::port() const {
  return implementation_->port();
}

}  // namespace backend
