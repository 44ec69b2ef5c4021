/*
 * Runs the curl client against a real HTTP server on a loopback port, which listens on a thread of
 * this process. The fetch helper turns a request with a callback into a plain call by finishing
 * all work before it returns. The echo handlers count what they serve, which tells a request that
 * never arrived from an answer that was lost. The last test sends the same requests through a
 * scripted network that can fail on demand.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <future>

#include "support/device/ScriptedDevice.h"

namespace device {
namespace {

using testing::ElementsAre;

// The zero byte is added as a character, because inside the literal it would end the string. Code
// that treats a body as a C string would cut the picture there.
const std::string kPicture = std::string("\x89PNG\r\n\x1a\n") + '\0' + "pixels";

// NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor): only the test framework makes and ends a fixture.
class HttpTest : public testing::Test {
protected:
  HttpTest() {
    const auto echo = [this](const httplib::Request& request, httplib::Response& response) {
      ++served;
      response.status = 201;
      response.set_header("X-Seen", request.get_header_value("X-Token") + request.get_header_value("X-Forged"));
      response.set_content(request.method + ":" + request.body, "text/plain");
    };
    server.Get("/echo", echo).Post("/echo", echo).Put("/echo", echo).Delete("/echo", echo);
    server.Get("/picture", [](auto&, auto& response) { response.set_content(kPicture, "image/png"); });
    server.Get("/page", [](auto&, auto& response) { response.set_content("<html>", "image/png"); });
    server.Get("/moved", [](auto&, auto& response) { response.set_redirect("/picture"); });
    // Holds the request open until the destructor runs. A promise gives out its future once, so a
    // test may ask for this path only once.
    server.Get("/silent", [this](auto&, auto&) { testEnded.get_future().wait(); });
    server.Get("/short", [](auto&, auto& response) {
      // Announces 100 bytes, writes four and then returns false, which breaks off the answer.
      response.set_content_provider(100, "text/plain", [](auto, auto, auto& sink) { return !sink.write("half", 4); });
    });
    // The port is bound before the thread starts, so the address is known by then and early
    // connections are not refused.
    address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    listener = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }

  ~HttpTest() override {
    // The silent handler must be released first: the listening thread ends after its handlers
    // have, so the join would otherwise wait forever.
    testEnded.set_value();
    server.stop();
    listener.join();
  }

  HttpResponse fetch(HttpRequest request) {
    HttpResponse answer;
    http.request(std::move(request), owner, [&](const HttpResponse& response) { answer = response; });
    // The callback writes to a local variable, so it has to run before this function returns.
    http.finishAll();
    return answer;
  }

  std::promise<void> testEnded;
  httplib::Server server;
  std::thread listener;
  // Written on the server's threads and read on the test's.
  std::atomic<int> served = 0;
  std::string address;
  CurlHttp http;
  engine::Scope owner;
};

TEST_F(HttpTest, CarriesMethodHeadersAndBodyBothWays) {
  const std::pair<std::string, std::string> cases[] = {
      {"GET", ""}, {"DELETE", ""}, {"POST", ""}, {"PUT", kPicture}, {"POST", std::string(2'000'000, 'x')}};
  for (const auto& [method, body] : cases) {
    const auto response =
        fetch({method, address + "/echo", {{"X-Token", "abc"}, {"Content-Type", "application/json"}}, body});
    EXPECT_EQ(response.status, 201) << method;
    EXPECT_EQ(response.header("x-seen"), "abc");
    // Compared outside the matcher, so that a failure does not print two million characters.
    EXPECT_TRUE(response.body == method + ":" + body) << method;
  }
}

TEST_F(HttpTest, AHeadersValueCannotWriteAnotherHeader) {
  // The line break is dropped and the rest stays in the value of X-Token. Had it become a header
  // of its own, the echo would have joined the two values to "ab".
  EXPECT_EQ(fetch({.url = address + "/echo", .headers = {{"X-Token", "a\r\nX-Forged: b"}}}).header("x-seen"),
            "aX-Forged: b");
}

TEST_F(HttpTest, OnlyARequestThatDidNotCompleteIsAnError) {
  EXPECT_EQ(fetch({.url = address + "/nothing"}).status, 404);
  // A plain request hands a redirect back, whereas downloadPicture follows it.
  EXPECT_EQ(fetch({.url = address + "/moved"}).status, 302);
  EXPECT_TRUE(fetch({.url = address + "/silent", .timeout = 20ms}).isError);
  for (const std::string& url : {address + "/short", {"http://127.0.0.1:1/"}, {"file:///etc/passwd"}, {""}}) {
    EXPECT_TRUE(fetch({.url = url}).isError) << url;
  }
}

TEST_F(HttpTest, TheConnectionTestConnectsAndSendsNothing) {
  // The two tests may end in either order, so their outcomes are kept by name, and the map sorts
  // "closed" first.
  std::map<std::string, bool> outcomes;
  http.testConnection(address + "/echo", owner, [&](bool connected) { outcomes["open"] = connected; });
  http.testConnection("http://127.0.0.1:1", owner, [&](bool connected) { outcomes["closed"] = connected; });
  http.finishAll();
  EXPECT_THAT(outcomes, ElementsAre(std::pair("closed", false), std::pair("open", true)));
  EXPECT_EQ(served, 0);
}

TEST_F(HttpTest, WorkOutlivesItsOwnerButTheAnswerDoesNot) {
  const TempFolder caches;
  http.request({"PUT", address + "/echo"}, owner, [](const auto&) { ADD_FAILURE(); });
  http.downloadPicture(address + "/moved", caches.path() / "friend.png", owner, [](bool) { ADD_FAILURE(); });
  // The owner goes before the work is finished. The PUT must still reach the server and the
  // picture must still be saved, but neither callback may run.
  owner.reset();
  http.finishAll();
  EXPECT_EQ(served, 1);
  EXPECT_EQ(readFile(caches.path() / "friend.png"), kPicture);
}

TEST_F(HttpTest, ADownloadThatIsNoPictureLeavesNoFile) {
  const TempFolder caches;
  std::vector<bool> outcomes;
  // The page is sent as image/png, so its content must give it away, not its declared type.
  for (const char* path : {"/page", "/nothing", "/short"}) {
    http.downloadPicture(address + path, caches.path() / "friend.png", owner, [&](bool ok) { outcomes.push_back(ok); });
  }
  http.finishAll();
  EXPECT_THAT(outcomes, ElementsAre(false, false, false));
  // Nothing may remain under another name either, such as a half-written file.
  EXPECT_TRUE(std::filesystem::is_empty(caches.path()));
}

TEST_F(HttpTest, TheScriptedNetworkLosesGarblesRefusesAndDelays) {
  const struct {
    Fate fate;
    engine::Millis wait;
    int served;
    std::string outcome;
  } cases[] = {
      {{}, 0ms, 1, "201 PUT:body"},
      {Fate::loseRequest(), 0ms, 0, "error"},
      {Fate::loseAnswer(), 0ms, 1, "error"},
      {Fate::garble(), 0ms, 1, "201 PUT:"},
      {Fate::answer(400, "no"), 0ms, 0, "400 no"},
      {Fate::delayed(3s), 3s, 1, "201 PUT:body"},
      {Fate::delayed(60s), 7s, 1, "error"},
  };
  for (const auto& expected : cases) {
    ScriptedDevice device;
    served = 0;
    std::string outcome;
    device.http.expect("PUT /echo", expected.fate);
    device.http.request({"PUT", address + "/echo", {}, "body", 7s}, owner, [&](const HttpResponse& response) {
      outcome = response.isError ? "error" : std::to_string(response.status) + " " + response.body;
    });
    device.settle();
    // Before the clock moves, a delayed case must have no outcome yet, and the others must have
    // theirs.
    EXPECT_EQ(outcome.empty(), expected.wait > 0ms);
    device.advance(expected.wait);
    EXPECT_EQ(outcome, expected.outcome);
    EXPECT_EQ(served, expected.served);
  }
}

}  // namespace
}  // namespace device
