#include "backend/Server.h"

#include <fmt/format.h>

#include <cstdio>
#include <ctime>

#include "backend/DataFolder.h"
#include "backend/HttpListener.h"
#include "backend/RestApi.h"
#include "backend/SharedCommits.h"
#include "backend/social/GraphApi.h"
#include "wire/Paths.h"

namespace backend {
namespace {

constexpr std::string_view kSocialRoot = "/social/";

}  // namespace

std::int64_t systemTime() {
  return std::time(nullptr);
}

AccountsError::AccountsError(std::filesystem::path file, std::string_view reason)
    : std::runtime_error(fmt::format("The server's accounts in {} cannot be opened: {}. The file was left as it is.",
                                     file.string(), reason)),
      file_(std::move(file)) {}

struct Server::Implementation {
  /// One request that writes at a time, each in a savepoint of a transaction shared with those that wait, so that one
  /// which is refused or fails changes nothing. Those that only read run beside them and each other, and a password
  /// is hashed before, so that a sign-in holds up nobody else.
  Response answer(const Request& request) {
    try {
      const auto reading = [this](const std::function<void()>& work) { store->read(work); };
      const PasswordProof proof =
          isRest(request) ? rest.provePassword(request.path.substr(wire::kRestRoot.size()), request, reading)
                          : PasswordProof();
      Response response;
      const auto work = [&] { response = route(request, proof); };
      if (onlyReads(request)) {
        store->read(work);
      } else {
        commits.run(work);
      }
      return response;
    } catch (const Refusal& refusal) {
      return refusal.response();
    } catch (const std::exception& error) {
      // Nothing of the request is logged: it may hold a password or a token.
      // A log that cannot be written, as on a full disk, leaves the answer as it is.
      std::fputs(fmt::format("backend: a request failed: {}\n", error.what()).c_str(), stderr);
      return Refusal(ErrorCode::internal, "internal error").response();
    }
  }

  static bool isRest(const Request& request) { return request.path.starts_with(wire::kRestRoot); }

  HttpListener::Lane laneOf(const Request& request) const {
    if (isRest(request) && rest.checksPassword(request.path.substr(wire::kRestRoot.size()), request)) {
      return HttpListener::Lane::hashing;
    }
    return onlyReads(request) ? HttpListener::Lane::reading : HttpListener::Lane::writing;
  }

  bool onlyReads(const Request& request) const {
    if (isRest(request)) return rest.onlyReads(request.path.substr(wire::kRestRoot.size()), request);
    return request.path.starts_with(kSocialRoot) && GraphApi::onlyReads(request);
  }

  Response route(const Request& request, const PasswordProof& proof) {
    const std::string& path = request.path;
    if (isRest(request)) return rest.answer(path.substr(wire::kRestRoot.size()), request, proof);
    if (path.starts_with(kSocialRoot)) return graph.answer(path.substr(kSocialRoot.size()), request);
    throw Refusal::unknownPath();
  }

  const ServerOptions options;
  const Catalog catalog{options.contentFolder, options.edition};
  const DataFolder folder{options.dataFolder};
  const std::unique_ptr<Store> store = Store::open(options);
  Chance chance{options.seed};
  const Context context{options, catalog, *store, chance};
  RestApi rest{context};
  GraphApi graph{context};
  SharedCommits commits{*store};
  // Last, so that it stops before anything that it calls is gone.
  HttpListener listener{options, [this](const Request& request) { return answer(request); },
                        [this](const Request& request) { return laneOf(request); }};

  explicit Implementation(ServerOptions given) : options(std::move(given)) {}
};

Server::Server(ServerOptions options) : implementation_(std::make_unique<Implementation>(std::move(options))) {}

Server::~Server() = default;

int Server::port() const {
  return implementation_->listener.port();
}

std::uint64_t Server::collisions() const {
  return implementation_->store->collisions();
}

std::string Server::address() const {
  const std::string& host = implementation_->options.host;
  return fmt::format("http://{}:{}", host.find(':') == host.npos ? host : "[" + host + "]", port());
}

}  // namespace backend
