#include "backend/HttpListener.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <boost/asio/bind_executor.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "backend/base/Dates.h"

namespace backend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Tcp = asio::ip::tcp;
using Socket = Tcp::socket;

constexpr std::size_t kLargestBody = 1 << 20;
constexpr std::uint32_t kLargestHead = 16 << 10;
constexpr std::size_t kFirstRead = 4 << 10;
// Reads run at once, on as many connections as there are cores, and a few more threads keep those busy.
constexpr unsigned kReadWorkers = 32;
// Most writes wait their turn at the database, so that those that wait for the disk's commit are many, and share it.
constexpr unsigned kWriteWorkers = 64;
// Each password hash takes a core and 16 MiB while it runs: half of the cores at the most.
constexpr unsigned kMostSlowWorkers = 8;

Response malformed() {
  return Refusal(ErrorCode::invalidJson, "malformed request").response();
}

std::string lowered(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return lower;
}

std::string_view view(beast::string_view text) {
  return {text.data(), text.size()};
}

Request translate(const http::request<http::string_body>& from) {
  const std::string_view target = view(from.target());
  const auto mark = target.find('?');
  Request request{.method = std::string(view(from.method_string())), .path = unescapePath(target.substr(0, mark))};
  if (mark != target.npos) request.query = Parameters::fromForm(target.substr(mark + 1));
  for (const auto& field : from)
    request.headers.set(lowered(view(field.name_string())), std::string(view(field.value())));
  if (request.method != "GET" && request.method != "HEAD") request.body = from.body();
  return request;
}

/// What the handler never sees: bodies that are not plain forms or JSON.
bool isUnreadable(const Request& request) {
  const std::string encoding = request.headers["content-encoding"];
  return request.headers["content-type"].find("multipart/form-data") != std::string::npos ||
         !(encoding.empty() || encoding == "identity");
}

/// Counts the connections of each client address, and refuses those beyond the caps.
class Admissions {
public:
  explicit Admissions(const ServerOptions& options)
      : most_(options.connections), mostPerAddress_(options.connectionsPerAddress) {}

  bool admit(const asio::ip::address& address) {
    const std::scoped_lock lock(mutex_);
    int& held = held_[address];
    if (total_ >= most_ || held >= mostPerAddress_) {
      if (held == 0) held_.erase(address);
      return false;
    }
    ++held;
    ++total_;
    return true;
  }

  void release(const asio::ip::address& address) {
    const std::scoped_lock lock(mutex_);
    if (--held_[address] == 0) held_.erase(address);
    --total_;
  }

private:
  const int most_;
  const int mostPerAddress_;
  std::mutex mutex_;
  std::map<asio::ip::address, int> held_;
  int total_ = 0;
};

/// One client's connection: it reads requests one after the other, each within the deadline, and hands each to the
/// workers, so that no thread ever waits for the client.
class Connection : public std::enable_shared_from_this<Connection> {
public:
  struct Shared {
    const ServerOptions& options;
    const HttpListener::Handler& handler;
    const HttpListener::Sorter& laneOf;
    asio::thread_pool& readWorkers;
    asio::thread_pool& writeWorkers;
    asio::thread_pool& slowWorkers;
    Admissions& admissions;
  };

  Connection(Socket socket, asio::ip::address address, Shared& shared)
      : stream_(std::move(socket)), address_(std::move(address)), shared_(shared) {}

  ~Connection() { shared_.admissions.release(address_); }

  void start() { awaitRequest(); }

  auto executor() { return stream_.get_executor(); }

private:
  /// Waits, no longer than the idle time, for the first bytes of the next request.
  void awaitRequest() {
    if (buffer_.size() > 0) return readHead();
    stream_.expires_after(shared_.options.idleTimeout);
    stream_.async_read_some(buffer_.prepare(kFirstRead),
                            [self = shared_from_this()](beast::error_code error, std::size_t size) {
                              if (error) return self->close();
                              self->buffer_.commit(size);
                              self->readHead();
                            });
  }

  void readHead() {
    stream_.expires_after(shared_.options.requestDeadline);
    parser_.emplace();
    parser_->header_limit(kLargestHead);
    parser_->body_limit(kLargestBody);
    http::async_read_header(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code error, auto) {
      if (error) return self->refuse(error);
      if (self->parser_->get()[http::field::expect] == "100-continue") return self->sendContinue();
      self->readBody();
    });
  }

  void sendContinue() {
    continue_.emplace(http::status::continue_, parser_->get().version());
    http::async_write(stream_, *continue_, [self = shared_from_this()](beast::error_code error, auto) {
      if (error) return self->close();
      self->readBody();
    });
  }

  /// Still within the deadline that the head started.
  void readBody() {
    http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code error, auto) {
      if (error) return self->refuse(error);
      self->work();
    });
  }

  /// Answers a request that cannot be read, where there is still a client to hear it.
  void refuse(beast::error_code error) {
    if (error == http::error::body_limit) {
      return answer(Refusal(ErrorCode::tooLarge, "the body is too large").response(), false);
    }
    static const auto& parsing = beast::error_code(http::error::bad_method).category();
    if (error.category() == parsing && error != http::error::end_of_stream && error != http::error::partial_message) {
      return answer(malformed(), false);
    }
    close();
  }

  void work() {
    const bool keepAlive = parser_->get().keep_alive();
    Request request = translate(parser_->get());
    parser_.reset();
    const HttpListener::Lane lane = shared_.laneOf(request);
    asio::thread_pool& workers = lane == HttpListener::Lane::reading   ? shared_.readWorkers
                                 : lane == HttpListener::Lane::writing ? shared_.writeWorkers
                                                                       : shared_.slowWorkers;
    asio::post(workers, [self = shared_from_this(), request = std::move(request), keepAlive] {
      Response response = isUnreadable(request) ? malformed() : self->shared_.handler(request);
      asio::post(self->stream_.get_executor(), [self, response = std::move(response), keepAlive]() mutable {
        self->answer(std::move(response), keepAlive);
      });
    });
  }

  void answer(Response response, bool keepAlive) {
    response_.emplace(static_cast<http::status>(response.status), 11);
    if (!response.contentType.empty()) response_->set(http::field::content_type, response.contentType);
    response_->set(http::field::date, httpDate(shared_.options.now()));
    response_->body() = std::move(response.body);
    response_->keep_alive(keepAlive);
    response_->prepare_payload();
    stream_.expires_after(shared_.options.requestDeadline);
    http::async_write(stream_, *response_, [self = shared_from_this(), keepAlive](beast::error_code error, auto) {
      self->response_.reset();
      if (error) return self->close();
      if (!keepAlive) return self->finish();
      self->awaitRequest();
    });
  }

  /// Reads what the client still sends, until it hangs up or the deadline passes: closing with unread bytes would
  /// reset the connection, and the client could lose the answer.
  void finish() {
    beast::error_code ignored;
    stream_.socket().shutdown(Tcp::socket::shutdown_send, ignored);
    drain();
  }

  void drain() {
    stream_.async_read_some(buffer_.prepare(kFirstRead), [self = shared_from_this()](beast::error_code error, auto) {
      if (error) return self->close();
      self->drain();
    });
  }

  void close() {
    beast::error_code ignored;
    stream_.socket().shutdown(Tcp::socket::shutdown_both, ignored);
    stream_.close();
  }

  beast::tcp_stream stream_;
  const asio::ip::address address_;
  Shared& shared_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  std::optional<http::response<http::empty_body>> continue_;
  std::optional<http::response<http::string_body>> response_;
};

}  // namespace

class HttpListener::Implementation {
public:
  Implementation(const ServerOptions& options, HttpListener::Handler handler, HttpListener::Sorter laneOf)
      : options_(options), handler_(std::move(handler)), laneOf_(std::move(laneOf)), admissions_(options) {
    listen(options.host, options.port);
    accept();
    threads_.emplace_back([this] { accepting_.run(); });
    for (int thread = 0; thread < kNetworkThreads; ++thread) threads_.emplace_back([this] { network_.run(); });
  }

  ~Implementation() {
    accepting_.stop();
    network_.stop();
    for (std::thread& thread : threads_) thread.join();
    // Requests not yet begun are dropped, and those in hand finish before anything that they call is gone.
    for (asio::thread_pool* pool : {&readWorkers_, &writeWorkers_, &slowWorkers_}) {
      pool->stop();
      pool->join();
    }
  }

  int port() const { return port_; }

private:
  void listen(const std::string& host, int port) {
    beast::error_code error;
    const auto addresses = Tcp::resolver(network_).resolve(host, std::to_string(port), Tcp::resolver::passive, error);
    for (const auto& entry : addresses) {
      acceptor_ = Tcp::acceptor(accepting_);
      acceptor_.open(entry.endpoint().protocol(), error);
      // Lets a restarted server have its port at once, but never two servers share it.
      if (!error) acceptor_.set_option(Tcp::acceptor::reuse_address(true), error);
      if (!error) acceptor_.bind(entry.endpoint(), error);
      if (!error) acceptor_.listen(asio::socket_base::max_listen_connections, error);
      if (!error) {
        port_ = acceptor_.local_endpoint().port();
        return;
      }
    }
    throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
  }

  void accept() {
    acceptor_.async_accept(asio::make_strand(network_), [this](beast::error_code error, Socket socket) {
      if (error == asio::error::operation_aborted) return;
      if (!error) admit(std::move(socket));
      accept();
    });
  }

  /// On the accepting thread: a connection within the caps goes to the network's threads, one beyond them is refused.
  void admit(Socket socket) {
    beast::error_code error;
    const auto peer = socket.remote_endpoint(error);
    if (error) return;
    if (!admissions_.admit(peer.address())) return refuse(socket);
    socket.set_option(Tcp::no_delay(true), error);
    auto connection = std::make_shared<Connection>(std::move(socket), peer.address(), shared_);
    asio::post(connection->executor(), [connection] { connection->start(); });
  }

  /// Tells the client at once that the server holds all the connections it may, and closes the connection: what it has
  /// sent so far is read first, so that closing does not reset the connection and lose the answer.
  static void refuse(Socket& socket) {
    static const std::string answer = [] {
      const Response busy = Refusal(ErrorCode::busy, "too many connections; try again later").response();
      return fmt::format(
          "HTTP/1.1 {} Service Unavailable\r\nContent-Type: {}\r\nContent-Length: {}\r\n"
          "Retry-After: 1\r\nConnection: close\r\n\r\n{}",
          busy.status, busy.contentType, busy.body.size(), busy.body);
    }();
    beast::error_code error;
    socket.non_blocking(true, error);
    std::array<char, kFirstRead> sent{};
    while (!error && socket.read_some(asio::buffer(sent), error) > 0) {
    }
    // A new connection's buffer takes the whole answer at once.
    asio::write(socket, asio::buffer(answer), error);
    socket.shutdown(Tcp::socket::shutdown_send, error);
    socket.close(error);
  }

  const ServerOptions& options_;
  const HttpListener::Handler handler_;
  const HttpListener::Sorter laneOf_;
  Admissions admissions_;
  // Before the network, whose end lets go of the connections that use it.
  Connection::Shared shared_{options_, handler_, laneOf_, readWorkers_, writeWorkers_, slowWorkers_, admissions_};
  asio::io_context network_{kNetworkThreads};
  // Connections are taken on a thread of their own, which nothing else keeps busy, so that however much the network's
  // threads have to do, none waits in the queue of those that the system holds for the server.
  asio::io_context accepting_{1};
  // The network's threads wait for connections even while they have none.
  asio::executor_work_guard<asio::io_context::executor_type> awaitingConnections_ = asio::make_work_guard(network_);
  asio::thread_pool readWorkers_{kReadWorkers};
  asio::thread_pool writeWorkers_{kWriteWorkers};
  asio::thread_pool slowWorkers_{std::clamp(std::thread::hardware_concurrency() / 2, 2U, kMostSlowWorkers)};
  Tcp::acceptor acceptor_{accepting_};
  int port_ = 0;
  std::vector<std::thread> threads_;
};

HttpListener::HttpListener(const ServerOptions& options, Handler handler, Sorter laneOf)
    : implementation_(std::make_unique<Implementation>(options, std::move(handler), std::move(laneOf))) {}

HttpListener::~HttpListener() = default;

int HttpListener::port() const {
  return implementation_->port();
}

}  // namespace backend
