#include "device/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "device/Url.h"

namespace device {
namespace {

constexpr engine::Millis kConnectionTestTimeout = 5s;
constexpr std::size_t kLargestAnswer = 16 << 20;
constexpr long kMostRedirects = 5;
constexpr int kLongestWaitMs = 1000;

/// A line break in a header, which may come from an earlier answer, would let it write further headers.
std::string withoutLineBreaks(std::string text) {
  std::erase_if(text, [](char letter) { return letter == '\r' || letter == '\n'; });
  return text;
}

}  // namespace

/// One request, from its start until its answer is handed over.
class CurlHttp::Transfer {
public:
  Transfer(CURLM* multi, HttpRequest request, OnResponse onResponse)
      : multi_(multi), request_(std::move(request)), onResponse_(std::move(onResponse)) {
    describeConnection();
    describeRequest();
    curl_multi_add_handle(multi_, easy());
  }

  ~Transfer() { curl_multi_remove_handle(multi_, easy()); }

  CURL* easy() const { return easy_.get(); }

  template <class Value>
  void set(CURLoption option, Value value) {
    curl_easy_setopt(easy(), option, value);
  }

  void finish(CURLcode result) {
    if (result != CURLE_OK) return onResponse_({.isError = true});
    long status = 0;
    curl_easy_getinfo(easy(), CURLINFO_RESPONSE_CODE, &status);
    onResponse_({.status = static_cast<int>(status), .headers = answerHeaders(), .body = std::move(body_)});
  }

private:
  void describeConnection() {
    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()));
    set(CURLOPT_FOLLOWLOCATION, request_.followRedirects ? 1L : 0L);
    set(CURLOPT_MAXREDIRS, kMostRedirects);
    set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise a request that times out waits, in the middle of a frame, for its name look-up to end.
    set(CURLOPT_QUICK_EXIT, 1L);
    if (isLoopback(request_.url)) {
      // A proxy cannot reach this machine's own ports, and a connection left open would hold up the end of a server
      // that runs in this process.
      set(CURLOPT_PROXY, "");
      set(CURLOPT_FORBID_REUSE, 1L);
    }
  }

  void describeRequest() {
    if (request_.method == "POST" || request_.method == "PUT" || !request_.body.empty()) {
      set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
      set(CURLOPT_POSTFIELDS, request_.body.data());
    }
    set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());

    // Asking for leave before a long body would cost a round trip.
    addHeader("Expect:");
    for (const auto& [name, value] : request_.headers) addHeader(withoutLineBreaks(name + ": " + value));
    set(CURLOPT_HTTPHEADER, headers_.get());

    set(CURLOPT_WRITEFUNCTION, &receive);
    set(CURLOPT_WRITEDATA, &body_);
  }

  void addHeader(const std::string& line) { headers_.reset(curl_slist_append(headers_.release(), line.c_str())); }

  static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* destination) {
    auto& body = *static_cast<std::string*>(destination);
    if (body.size() + count > kLargestAnswer) return 0;
    body.append(bytes, count);
    return count;
  }

  Headers answerHeaders() const {
    constexpr int kLastAnswer = -1;
    Headers headers;
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy(), CURLH_HEADER, kLastAnswer, header));) {
      std::string name = header->name;
      std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
      headers[name] = header->value;
    }
    return headers;
  }

  CURLM* multi_;
  HttpRequest request_;
  OnResponse onResponse_;
  std::string body_;
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, void (*)(CURL*)> easy_{curl_easy_init(), curl_easy_cleanup};
};

void CurlHttp::MultiCloser::operator()(void* multi) const {
  curl_multi_cleanup(multi);
}

CurlHttp::CurlHttp() {
  [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_.reset(curl_multi_init());
}

CurlHttp::~CurlHttp() = default;

void CurlHttp::request(HttpRequest request, const engine::Scope& owner, OnResponse onResponse) {
  start(std::move(request), owner.guard(std::move(onResponse)));
  // Sending now and not in the next frame saves a frame in each step of a chain of requests.
  int running = 0;
  curl_multi_perform(multi_.get(), &running);
}

void CurlHttp::testConnection(const std::string& url, const engine::Scope& owner, OnOutcome onOutcome) {
  auto report = [onOutcome = std::move(onOutcome)](const HttpResponse& response) { onOutcome(!response.isError); };
  start({.url = url, .timeout = kConnectionTestTimeout}, owner.guard(std::move(report))).set(CURLOPT_CONNECT_ONLY, 1L);
}

CurlHttp::Transfer& CurlHttp::start(HttpRequest request, OnResponse onResponse) {
  return *transfers_.emplace_back(std::make_unique<Transfer>(multi_.get(), std::move(request), std::move(onResponse)));
}

void CurlHttp::update() {
  if (transfers_.empty()) return;
  int remaining = 0;
  curl_multi_perform(multi_.get(), &remaining);
  while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &remaining)) {
    const auto place = std::ranges::find(transfers_, message->easy_handle, &Transfer::easy);
    // Taken out first, since the answer may start further requests.
    const auto transfer = std::move(*place);
    transfers_.erase(place);
    transfer->finish(message->data.result);
  }
}

void CurlHttp::finishAll() {
  for (update(); !transfers_.empty(); update()) curl_multi_poll(multi_.get(), nullptr, 0, kLongestWaitMs, nullptr);
}

}  // namespace device
