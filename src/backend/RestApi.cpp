/*
 * Routes each REST request by its method and path to the accounts, the catalog, the high scores or
 * the helpers. Password work is split off: provePassword does the hashing ahead, and answer takes
 * its proof when it signs a player up or logs one in. checksPassword and onlyReads sort requests
 * before they are answered, so their conditions must stay in step with the routes in answer. What
 * cannot be served is thrown as a Refusal.
 */
#include "backend/RestApi.h"

#include <charconv>

#include "backend/base/Input.h"
#include "backend/base/Secrets.h"
#include "backend/base/Text.h"
#include "backend/play/Helpers.h"
#include "backend/play/HighScores.h"
#include "wire/Account.h"
#include "wire/Paths.h"
#include "wire/Play.h"

namespace backend {

using namespace wire::path;

namespace {

// The reference points into the caller's optional, so it must not outlive it.
const User& signedIn(const std::optional<User>& user) {
  if (!user) throw Refusal(ErrorCode::invalidSession, "this needs a session");
  return *user;
}

// An empty limit keeps every row, and "5" keeps the first five. In "5x" the parse stops before the
// end, so the request is refused, as it is for "-1".
Json limited(Json rows, const std::string& limit) {
  if (limit.empty()) return rows;
  std::size_t most = 0;
  const char* end = limit.data() + limit.size();
  if (std::from_chars(limit.data(), end, most).ptr != end) throw Refusal(ErrorCode::invalidQuery, "invalid limit");
  if (rows.size() > most) rows.erase(rows.begin() + most, rows.end());
  return rows;
}

// Lets a client send a GET as a POST. Only GET can be asked for in this way, and the route tests
// see the result through methodOf.
bool isOverridden(const Request& request) {
  return request.method == "POST" && request.headers["x-http-method-override"] == "GET";
}

std::string methodOf(const Request& request) {
  return isOverridden(request) ? "GET" : request.method;
}

}  // namespace

// The catalog does not change once built, so the answer with the level data is made once here and
// reused.
RestApi::RestApi(const Context& context)
    : context_(context),
      accounts_(context),
      levelData_(Response::json({{wire::kFunctionResult, context.catalog.levelData()}})) {}

// A sign-up that carries `kAuthData` counts as one without a password. The raw body is searched,
// not parsed, so that even a body that is no JSON can be sorted.
bool RestApi::checksPassword(const std::string& path, const Request& request) const {
  const std::string method = methodOf(request);
  return (method == "GET" && path == kLogin) ||
         (method == "POST" && path == kUsers && request.body.find(wire::kAuthData) == std::string::npos);
}

// The two functions named here are POSTs that count as reads. A function that is not listed counts
// as one that may write, so a new one needs an entry only if it changes nothing.
bool RestApi::onlyReads(const std::string& path, const Request& request) const {
  const std::string method = methodOf(request);
  return (method == "GET" && path.starts_with(below(kClasses, ""))) ||
         (method == "POST" && (path == below(kFunctions, wire::function::kLevelData) ||
                               path == below(kFunctions, wire::function::kGetHelpers)));
}

PasswordProof RestApi::provePassword(const std::string& path, const Request& request, const Reading& reading) {
  const std::string method = methodOf(request);
  try {
    // The keys come first, so that a request without them costs no hashing.
    checkKeys(request);
    if (method == "POST" && path == kUsers) return accounts_.hashOfNewPassword(parseObject(request.body));
    if (method == "GET" && path == kLogin) {
      const std::string username = request.query[wire::accountMember("username")];
      std::optional<std::string> stored;
      // Only the lookup of the stored hash runs inside `reading`; the slow check comes after it
      // has returned.
      reading([&] { stored = accounts_.passwordHashOf(username); });
      return accounts_.checkPassword(request.query[wire::kPassword], stored);
    }
  } catch (const Refusal&) {
    // Refused again, the same way, under the lock.
  }
  // An empty proof stands both for requests that involve no password and for those refused above;
  // answer still runs its own checks on them.
  return {};
}

Response RestApi::answer(const std::string& path, const Request& request, const PasswordProof& proof) {
  checkKeys(request);
  const bool overridden = isOverridden(request);
  const std::string method = methodOf(request);

  // Signing in comes before the session's check: it is how a client with a stale session gets a new one.
  if (method == "POST" && path == kUsers) return accounts_.signUp(parseObject(request.body), proof);
  if (method == "GET" && path == kLogin) return accounts_.logIn(request.query[wire::accountMember("username")], proof);

  std::optional<User> user;
  // Without a token the request goes on with no user, and the routes that need one refuse it
  // through signedIn.
  if (const auto token = request.headers["x-parse-session-token"]; !token.empty())
    user = accounts_.userOfSession(token);

  const auto steps = split(path, '/');
  if (steps.size() != 2) throw Refusal::unknownPath();
  const std::string& name = steps[1];
  if (method == "PUT" && steps[0] == kUsers) {
    // signedIn throws when there is no user, which is why `*user` can be read on the next line.
    if (signedIn(user).objectId != name) throw Refusal(ErrorCode::notYours, "this is another player's record");
    return accounts_.update(*user, parseObject(request.body), request.headers["x-request-id"]);
  }
  if (method == "GET" && steps[0] == kClasses) {
    // An overridden GET carries its parameters as a form in the body, a plain one in the query
    // string.
    const Parameters form = overridden ? Parameters::fromForm(request.body) : request.query;
    return Response::json({{wire::query::kResults, limited(query(name, form), form["limit"])}});
  }
  if (method == "POST" && steps[0] == kFunctions) {
    const Json parameters = parseObject(request.body);
    // Forced or not, all of it: an edited file then reaches every player at their next start.
    if (name == wire::function::kLevelData) return levelData_;
    return Response::json({{wire::kFunctionResult, call(name, parameters, user)}});
  }
  throw Refusal::unknownPath();
}

// Either key being wrong gives the same refusal, so the answer does not tell which one it was.
void RestApi::checkKeys(const Request& request) const {
  if (!sameSecret(request.headers["x-parse-application-id"], context_.options.appId) ||
      !sameSecret(request.headers["x-parse-rest-api-key"], context_.options.restKey)) {
    throw Refusal(ErrorCode::invalidKeys, "unauthorized");
  }
}

Json RestApi::query(const std::string& className, const Parameters& form) {
  if (className == wire::className::kAnnouncement) return context_.catalog.announcements();
  if (className == wire::className::kHighScore) {
    using namespace wire::query;
    // True only when `include` is exactly the name of the user field; a list of several names does
    // not match.
    return queryHighScores(context_, parseObject(form[kWhere]),
                           form[kInclude] == fields::wireName(&wire::HighScore<Json>::user));
  }
  throw Refusal::unknownPath();
}

Json RestApi::call(const std::string& function, const Json& parameters, const std::optional<User>& user) {
  // Helpers are proposed without a session too, with an empty id in place of the player's. The
  // other functions insist on a signed-in user.
  if (function == wire::function::kGetHelpers) return proposeHelpers(context_, user ? user->objectId : "", parameters);
  if (function == wire::function::kSubmitHighScore) {
    submitHighScores(context_, signedIn(user), listOf(parameters, wire::kStageResults));
  } else if (function == wire::function::kInviteFriends) {
    accounts_.acceptInvitation(signedIn(user), textOf(parameters, fields::wireName(&wire::Invitation::inviteCode)));
  } else {
    throw Refusal::unknownPath();
  }
  // Reached only by the functions that have no result of their own; answer wraps this text as it
  // does any other result.
  return "success";
}

}  // namespace backend
