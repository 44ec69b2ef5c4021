#pragma once

#include <deque>
#include <string>
#include <vector>

#include "device/CurlHttp.h"

namespace device {

/// What the network does to one request.
struct Fate {
  enum class Kind { Deliver, LoseRequest, LoseAnswer, Garble, Answer };

  Kind kind = Kind::Deliver;
  HttpResponse response;
  /// Game time between the sending and the answer. One that reaches the request's time-out loses the answer.
  engine::Millis delay{0};

  /// A network error, and the server never hears of the request.
  static Fate loseRequest() { return {Kind::LoseRequest}; }
  /// A network error after the server has acted.
  static Fate loseAnswer() { return {Kind::LoseAnswer}; }
  /// The server acts, and half of its answer's body arrives.
  static Fate garble() { return {Kind::Garble}; }
  static Fate delayed(engine::Millis delay) { return {.delay = delay}; }
  /// Answered in the server's place.
  static Fate answer(int status, std::string body) {
    return {Kind::Answer, {.status = status, .body = std::move(body)}};
  }
  static Fate refuse() { return answer(503, R"({"code":1,"error":"unavailable"})"); }
};

/// The real HTTP client behind a network that a test controls. Requests are carried out one after the other when time
/// advances, so a run can be repeated, and only to this machine: any other host is unreachable.
class ScriptedHttp : public Http {
public:
  bool online = true;

  /// Every request so far, downloads included, and every link whose connection was tested.
  std::vector<HttpRequest> requests;
  std::vector<std::string> connectionTests;

  /// Decides for the requests that no `expect` matches.
  std::function<Fate(const HttpRequest&)> fateOf = [](const HttpRequest&) { return Fate{}; };

  /// Gives that fate to the next requests whose method, a blank and path contain `pattern`, as "PUT /1/users" does.
  void expect(std::string pattern, Fate fate, int times = 1);

  /// The requests so far that match such a pattern.
  std::vector<HttpRequest> sent(const std::string& pattern) const;

  /// Carries out the requests made so far and delivers the answers that are due. False when there was nothing to do.
  bool advance(engine::Millis elapsed);

  /// Whether any answer is outstanding.
  bool busy() const { return !waiting_.empty() || !answers_.empty(); }

  /// Forgets what is under way, as the end of the process would.
  void abandonAll();

  void request(HttpRequest request, const engine::Scope& owner, OnResponse onResponse) override;
  void testConnection(const std::string& url, const engine::Scope& owner, OnOutcome onOutcome) override;

private:
  struct Rule {
    std::string pattern;
    Fate fate;
    int times;
  };
  struct Arrival {
    engine::Millis due;
    std::function<void()> deliver;
  };

  Fate chooseFate(const HttpRequest& request);
  HttpResponse carryOut(const HttpRequest& request, const Fate& fate);
  bool reaches(const std::string& url) const;

  CurlHttp real_;
  engine::Scope scope_;
  engine::Millis now_{0};
  std::vector<Rule> rules_;
  std::vector<std::function<Arrival()>> waiting_;
  std::deque<Arrival> answers_;
};

}  // namespace device
