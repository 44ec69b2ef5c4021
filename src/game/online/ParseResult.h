#pragma once

#include <ctime>
#include <functional>
#include <optional>

namespace game {

/// The outcome of one backend call. It succeeded when it has a response; an answer that is malformed is a failure.
template <class Response>
struct ParseResult {
  std::optional<Response> response;
  /// The request did not complete: no connection, or a time-out.
  bool isError = false;
  /// The HTTP status.
  int status = 0;
  /// The backend's error code of a refusal, when it gave one.
  int code = 0;
  /// The backend's clock; set by the sign-in calls.
  std::optional<std::time_t> time;

  bool succeeded() const { return response.has_value(); }

  /// The backend turned the request down for a reason that the same request will meet again.
  bool isRefusedForGood() const { return status >= 400 && status < 500; }
};

template <class Response>
using OnResult = std::function<void(const ParseResult<Response>&)>;

/// The response of a call whose answer says only that it was carried out.
struct Accepted {};

}  // namespace game
