/*
 * Builds the backend's HTTP requests and turns their answers into ParseResult values. The sign-in
 * calls end in signIn, which keeps the user's id and session token; later requests carry that
 * token until signOut or init clears it. Linking an identity is the exception: it updates the
 * account already signed in, and falls back to a sign-in when the backend refuses the link. Calls
 * that only pass data run under the caller's scope, while those that change the session run under
 * the client's own.
 */
#include "game/online/Parse.h"

#include <fmt/format.h>

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "device/Console.h"
#include "device/System.h"
#include "device/Url.h"
#include "game/db/DbManager.h"
#include "game/online/Answers.h"
#include "game/online/Requests.h"
#include "wire/Account.h"
#include "wire/Play.h"

namespace game {
namespace {

constexpr char kForm[] = "application/x-www-form-urlencoded";
// Given to JSON requests and to login; a query keeps the default of HttpRequest.
constexpr engine::Millis kTimeout = 7s;
constexpr int kCreated = 201;

/// The user name or the e-mail address is taken, or the identity is linked to another account.
constexpr int kCannotLink[] = {Parse::kUsernameTaken, 203, 208};

// The id is escaped so that none of its characters is read as part of the URL's syntax.
std::string userPath(const std::string& objectId) {
  return wire::path::below(wire::path::kUsers, device::urlEscape(objectId));
}

void noteRefused(device::Console& console, const UserRecord& user) {
  for (const std::string& member : user.refused) {
    console.print("The backend's user record was taken without " + member + "; the saved game keeps its own");
  }
}

}  // namespace

Parse::Parse(device::Http& http, const device::System& system, device::Console& console, DbManager& db)
    : http_(http), system_(system), console_(console), db_(db) {}

void Parse::init(std::string address, BackendKeys keys) {
  address_ = std::move(address);
  keys_ = std::move(keys);
  // The old session belonged to the former address and keys, so it must not go out with the new
  // ones.
  signOut();
}

void Parse::signOut() {
  userId_.clear();
  sessionToken_.clear();
}

void Parse::signUp(const NewUser& user, const engine::Scope& owner, OnResult<UserRecord> onResult) {
  if (user.credential.username.empty() || user.credential.password.empty())
    return console_.print("Missing signup data");
  signIn(jsonRequest("POST", std::string(wire::path::kUsers), signUpBody(user)), owner.guard(onResult));
}

void Parse::login(const Credential& credential, const engine::Scope& owner, OnResult<UserRecord> onResult) {
  if (credential.username.empty() || credential.password.empty()) return console_.print("Missing login data");
  // Name and password are escaped, since a bare "&" or "=" in either would split the query string
  // in the wrong place.
  auto get = request(
      "GET",
      fmt::format("{}?{}={}&{}={}", wire::path::kLogin, wire::accountMember("username"),
                  device::urlEscape(credential.username), wire::kPassword, device::urlEscape(credential.password)),
      kForm);
  get.timeout = kTimeout;
  signIn(std::move(get), owner.guard(onResult));
}

void Parse::loginWithFacebook(const FacebookIdentity& identity, const engine::Scope& owner,
                              OnResult<UserRecord> onResult) {
  if (!isComplete(identity)) return;
  signIn(jsonRequest("POST", std::string(wire::path::kUsers), facebookBody(identity)),
         [this, report = owner.guard(onResult)](const ParseResult<UserRecord>& result) mutable {
           // The flag is set whether or not the caller still stands; only the report behind it is
           // guarded by the owner.
           if (result.succeeded()) db_.setFacebookLogin(true);
           report(result);
         });
}

void Parse::linkingWithFacebook(const FacebookIdentity& identity, const engine::Scope& owner,
                                OnResult<UserRecord> onResult) {
  // The optional names and e-mail address do not count here; only id, token and expiry are
  // required.
  if (!isComplete(identity)) return;
  const auto onAnswer = [this, identity,
                         report = OnResult<UserRecord>(owner.guard(onResult))](const device::HttpResponse& answer) {
    ParseResult<UserRecord> result = read(answer, isAccepted(answer), decodeUser);
    if (result.response) noteRefused(console_, *result.response);
    // A success carries code 0 and so never matches. The sign-in runs under the client's own scope
    // because report is already guarded by the caller's.
    if (std::ranges::count(kCannotLink, result.code) > 0) return loginWithFacebook(identity, scope_, report);
    if (result.succeeded()) {
      // An accepted update may come back as 200; it is reported as 201, so that the caller can
      // tell a fresh link from a sign-in to an account that existed, which gives 200.
      result.status = kCreated;
      result.time = parseDateTime(answer.header("date"), system_);
      db_.setFacebookLogin(true);
    } else {
      // Here isError also covers a refusal by the backend, not just a request that did not
      // complete; status and code still tell the two apart.
      result.isError = true;
    }
    report(result);
  };
  // Needs a signed-in player, as the path is made from userId_.
  http_.request(jsonRequest("PUT", userPath(userId_), facebookBody(identity)), scope_, onAnswer);
}

std::string Parse::where(std::string_view conditionJson, std::string_view include) {
  // Both values are escaped because they become fields of a form, where a bare "&" inside the JSON
  // would end the condition early.
  return fmt::format("{}={}&{}={}", wire::query::kWhere, device::urlEscape(conditionJson), wire::query::kInclude,
                     device::urlEscape(include));
}

void Parse::updateObject(const std::string& objectId, std::string changesJson, const engine::Scope& owner,
                         OnResult<Accepted> onResult, const std::string& requestId) {
  send(jsonRequest("PUT", userPath(objectId), std::move(changesJson), requestId), decodeAccepted, owner, onResult);
}

int Parse::errorCodeOf(const device::HttpResponse& answer) {
  // 0 stands for an answer without a readable code, and matches none of the codes tested in this
  // class.
  return decodeErrorCode(answer.body).value_or(0);
}

device::HttpRequest Parse::request(const char* method, const std::string& path, const char* contentType) const {
  device::HttpRequest request{.method = method,
                              .url = address_ + std::string(wire::kRestRoot) + path,
                              .headers = {{"X-Parse-Application-Id", keys_.APPID},
                                          {"X-Parse-REST-API-Key", keys_.RESTKEY},
                                          {"Content-Type", contentType}}};
  // Left out when nobody is signed in, rather than sent empty.
  if (!sessionToken_.empty()) request.headers["X-Parse-Session-Token"] = sessionToken_;
  return request;
}

device::HttpRequest Parse::jsonRequest(const char* method, const std::string& path, std::string body,
                                       const std::string& requestId) const {
  device::HttpRequest json = request(method, path, "application/json");
  json.body = std::move(body);
  json.timeout = kTimeout;
  // A caller that wants its re-sends recognised must pass the same id each time; without one the
  // header is absent.
  if (!requestId.empty()) json.headers["X-Request-Id"] = requestId;
  return json;
}

device::HttpRequest Parse::queryRequest(std::string_view className, std::string form) const {
  device::HttpRequest query = request("POST", wire::path::below(wire::path::kClasses, className), kForm);
  // The backend treats this POST as a GET, which lets the conditions travel in the body instead of
  // the URL.
  query.headers["X-HTTP-Method-Override"] = "GET";
  query.body = std::move(form);
  return query;
}

/// The session is taken also when the caller has gone meanwhile.
void Parse::signIn(device::HttpRequest request, OnResult<UserRecord> onResult) {
  http_.request(std::move(request), scope_, [this, onResult](const device::HttpResponse& answer) {
    const ParseResult<Session> session = read(answer, isAccepted(answer), decodeSession);
    ParseResult<UserRecord> result{.isError = session.isError, .status = session.status, .code = session.code};
    // A failed sign-in leaves the former id and token as they were. On success both are set before
    // onResult runs, so the callback can send requests as the new user at once.
    if (session.succeeded()) {
      userId_ = session.response->user.objectId;
      sessionToken_ = session.response->sessionToken;
      result.response = session.response->user;
      noteRefused(console_, *result.response);
      result.time = parseDateTime(answer.header("date"), system_);
    }
    onResult(result);
  });
}

bool Parse::isComplete(const FacebookIdentity& identity) {
  const bool complete = !identity.id.empty() && !identity.accessToken.empty() && !identity.expirationDate.empty();
  if (!complete) console_.print("Missing login data");
  return complete;
}

std::optional<std::time_t> parseDateTime(const std::string& text, const device::System& system) {
  // In "Fri, 07 Mar 2014 09:05:02 GMT" the comma is at 3, so reading starts at 5 with "07 Mar".
  // The zone at the end is not read.
  const std::size_t comma = text.find(", ");
  if (comma == std::string::npos) return std::nullopt;
  std::istringstream date(text.substr(comma + 2));
  // Month names in the header are English, whatever the global locale is.
  date.imbue(std::locale::classic());
  // The seconds are the last field read, so a value still at -1 afterwards shows that the text
  // ended too early.
  std::tm fields{.tm_sec = -1};
  date >> std::get_time(&fields, "%d %b %Y %H:%M:%S");
  if (!date || fields.tm_sec < 0) return std::nullopt;
  return system.fromLocalTime(fields);
}

}  // namespace game
