#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "device/Service.h"
#include "engine/base/Clock.h"
#include "engine/base/Scope.h"

namespace device {

using Headers = std::map<std::string, std::string>;

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  Headers headers;
  std::string body;
  engine::Millis timeout = 30s;
  /// Off by default, since the headers would follow to whatever host is named.
  bool followRedirects = false;
};

struct HttpResponse {
  /// The request did not complete: no connection, a time-out, a bad certificate, an answer cut short.
  bool isError = false;
  int status = 0;
  /// The names are in lower case.
  Headers headers;
  std::string body;

  /// By its name in lower case; empty when the answer has none.
  std::string header(const std::string& name) const;
};

/// The network. A request whose owner goes is still carried out; only its answer is dropped.
class Http : public Service {
public:
  using OnResponse = std::function<void(const HttpResponse&)>;
  using OnOutcome = std::function<void(bool succeeded)>;

  virtual void request(HttpRequest request, const engine::Scope& owner, OnResponse onResponse) = 0;

  /// Whether a connection to the host and port of the link can be opened within five seconds.
  virtual void testConnection(const std::string& url, const engine::Scope& owner, OnOutcome onOutcome) = 0;

  /// Fetches a picture into the file, also when the owner has gone meanwhile. An answer that does not begin like a
  /// PNG or JPEG file is a failure and writes nothing.
  void downloadPicture(const std::string& url, const std::filesystem::path& file, const engine::Scope& owner,
                       OnOutcome onOutcome);

private:
  engine::Scope downloads_;
};

}  // namespace device
