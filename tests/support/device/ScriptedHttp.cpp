/*
 * Queues each request with a fate and a due time, and does the work only in advance(): it carries
 * out what waits, sorts the results by due time and calls back those whose time has come.
 * Callbacks may send new requests, which wait for the next advance().
 */
#include "support/device/ScriptedHttp.h"

#include <algorithm>

#include "device/Url.h"

namespace device {
namespace {

/// A busy machine must not make a request time out: in a test only its fate does.
constexpr engine::Millis kRealTimeout = 120s;

// The pattern may match anywhere in the method, blank and path; a query string counts as part of
// the path, and a URL without a path counts as "/".
bool matches(const HttpRequest& request, const std::string& pattern) {
  const auto& url = request.url;
  const auto path = url.find('/', url.find("//") + 2);
  return (request.method + " " + (path == url.npos ? "/" : url.substr(path))).find(pattern) != url.npos;
}

}  // namespace

void ScriptedHttp::expect(std::string pattern, Fate fate, int times) {
  rules_.push_back({std::move(pattern), std::move(fate), times});
}

std::vector<HttpRequest> ScriptedHttp::sent(const std::string& pattern) const {
  auto found = requests;
  std::erase_if(found, [&](const auto& request) { return !matches(request, pattern); });
  return found;
}

void ScriptedHttp::request(HttpRequest request, const engine::Scope& owner, OnResponse onResponse) {
  requests.push_back(request);
  const Fate fate = chooseFate(request);
  // With a delay of 90 s and a time-out of 60 s, the error arrives after 60 s.
  const auto due = now_ + std::min(fate.delay, request.timeout);
  waiting_.push_back([this, request, fate, due, callback = owner.guard(std::move(onResponse))] {
    return Arrival{due, std::bind_front(callback, carryOut(request, fate))};
  });
}

void ScriptedHttp::testConnection(const std::string& url, const engine::Scope& owner, OnOutcome onOutcome) {
  connectionTests.push_back(url);
  waiting_.push_back([this, url, callback = owner.guard(std::move(onOutcome))] {
    bool connected = false;
    if (reaches(url)) real_.testConnection(url, scope_, [&](bool succeeded) { connected = succeeded; });
    real_.finishAll();
    return Arrival{now_, std::bind_front(callback, connected)};
  });
}

bool ScriptedHttp::advance(engine::Millis elapsed) {
  now_ += elapsed;
  bool worked = !waiting_.empty();
  for (const auto& exchange : std::exchange(waiting_, {})) answers_.push_back(exchange());
  // Stable, so answers due at the same time keep the order of sending.
  std::ranges::stable_sort(answers_, {}, &Arrival::due);
  while (!answers_.empty() && answers_.front().due <= now_) {
    // Taken out of the queue before the call, since the callback may change or clear the queue.
    const auto deliver = std::move(answers_.front().deliver);
    answers_.pop_front();
    deliver();
    worked = true;
  }
  return worked;
}

void ScriptedHttp::abandonAll() {
  waiting_.clear();
  answers_.clear();
}

Fate ScriptedHttp::chooseFate(const HttpRequest& request) {
  if (!online) return Fate::loseRequest();
  for (auto& rule : rules_) {
    // A used-up rule is skipped, so the next matching one in the order of the expect() calls
    // applies.
    if (rule.times == 0 || !matches(request, rule.pattern)) continue;
    --rule.times;
    return rule.fate;
  }
  return fateOf(request);
}

HttpResponse ScriptedHttp::carryOut(const HttpRequest& request, const Fate& fate) {
  using enum Fate::Kind;
  HttpResponse response = fate.kind == Answer ? fate.response : HttpResponse{.isError = true};
  if (fate.kind != Answer && fate.kind != LoseRequest && reaches(request.url)) {
    auto patient = request;
    patient.timeout = kRealTimeout;
    real_.request(patient, scope_, [&](const HttpResponse& real) { response = real; });
    real_.finishAll();
  }
  // The server may have acted by now; only its answer is dropped. A delay equal to the time-out
  // already counts as too late.
  if (fate.kind == LoseAnswer || fate.delay >= request.timeout) return {.isError = true};
  if (fate.kind == Garble) response.body.resize(response.body.size() / 2);
  return response;
}

bool ScriptedHttp::reaches(const std::string& url) const {
  return online && isLoopback(url);
}

}  // namespace device
