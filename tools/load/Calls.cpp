/*
 * Sends one request and stops its clock before parsing, so only the exchange is measured; a failed
 * status, malformed JSON or a non-object all yield an empty object that callers can query.
 */
#include "load/Calls.h"

namespace load {

Json timed(Latencies* latencies, const char* kind, Link& link, const std::string& method, const std::string& target,
           const std::string& body, const std::string& headers) {
  const auto start = Clock::now();
  const Answer answer = link.send(method, target, body, headers);
  const bool failed = answer.status != 200 && answer.status != 201;
  if (latencies) latencies->add(kind, millisecondsSince(start), failed);
  const Json parsed = failed ? Json() : Json::parse(answer.body, nullptr, false);
  return parsed.is_object() ? parsed : Json::object();
}

}  // namespace load
