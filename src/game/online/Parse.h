#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device/Http.h"
#include "game/config/BuildSettings.h"
#include "game/db/BackendRecords.h"
#include "game/online/ParseResult.h"
#include "game/rules/Credential.h"
#include "wire/Paths.h"

namespace device {
class Console;
class System;
}  // namespace device

namespace game {

class DbManager;

/// Who the social network says that the player is.
struct FacebookIdentity {
  std::string id;
  std::string accessToken;
  /// Such as "2014-03-07T09:05:02.000Z".
  std::string expirationDate;
  std::optional<std::string> firstName;
  std::optional<std::string> lastName;
  std::optional<std::string> email;
};

/// What a new anonymous account starts with: all that the saved game holds, but for what waits in the journal.
struct NewUser {
  Credential credential;
  std::string deviceId;
  AccountAmounts amounts;
  /// The `objectId`s of the dishes drawn.
  std::vector<std::string> learnedSushi;
  AccountLists lists;
};

/// The client of the backend's REST interface, which keeps the session of the signed-in player. It sends each request
/// once and shows nothing; a callback runs later, and only while its owner stands.
class Parse {
public:
  /// Reads the body of an answer; nothing when it is malformed. Answers.h has the game's decoders.
  template <class Response>
  using Decoder = std::optional<Response> (*)(std::string_view body);

  /// The backend knows no such user, or the password is another.
  static constexpr int kInvalidLogin = 101;
  static constexpr int kUsernameTaken = 202;

  Parse(device::Http& http, const device::System& system, device::Console& console, DbManager& db);

  /// `address` has no final "/". Drops any session.
  void init(std::string address, BackendKeys keys);

  void signOut();

  /// The `objectId` of the signed-in player; empty when there is none.
  const std::string& userId() const { return userId_; }
  bool isSignedIn() const { return !userId_.empty(); }

  /// The player's own id and the friends' ids on the social network, once its login has learned them.
  std::optional<std::string> facebookId;
  std::vector<std::string> friendIds;

  // When a name, a password or a part of the identity is empty, these four send nothing and call nothing back.
  void signUp(const NewUser& user, const engine::Scope& owner, OnResult<UserRecord> onResult);
  void login(const Credential& credential, const engine::Scope& owner, OnResult<UserRecord> onResult);
  /// The status is 200 for an account that existed and 201 for a new one.
  void loginWithFacebook(const FacebookIdentity& identity, const engine::Scope& owner, OnResult<UserRecord> onResult);
  /// Attaches the identity to the signed-in account, which gives status 201 and a record without progress. When the
  /// identity belongs to another account, signs in with it instead.
  void linkingWithFacebook(const FacebookIdentity& identity, const engine::Scope& owner, OnResult<UserRecord> onResult);

  /// `form` is a condition such as "limit=200", or one made by `where`.
  template <class Rows>
  void query(std::string_view className, std::string form, Decoder<Rows> decode, const engine::Scope& owner,
             OnResult<Rows> onResult) {
    http_.request(queryRequest(className, std::move(form)), owner,
                  [=](const device::HttpResponse& answer) { onResult(read(answer, answer.status == 200, decode)); });
  }
  static std::string where(std::string_view conditionJson, std::string_view include);

  /// The re-sends of one call carry the same `requestId`, by which the backend carries it out once.
  template <class Response>
  void callCloudFunction(std::string_view name, std::string parametersJson, Decoder<Response> decode,
                         const engine::Scope& owner, OnResult<Response> onResult, const std::string& requestId = {}) {
    send(jsonRequest("POST", wire::path::below(wire::path::kFunctions, name), std::move(parametersJson), requestId),
         decode, owner, onResult);
  }

  void updateObject(const std::string& objectId, std::string changesJson, const engine::Scope& owner,
                    OnResult<Accepted> onResult, const std::string& requestId = {});

private:
  template <class Response>
  static ParseResult<Response> read(const device::HttpResponse& answer, bool accepted, Decoder<Response> decode) {
    if (answer.isError) return {.isError = true};
    if (!accepted) return {.status = answer.status, .code = errorCodeOf(answer)};
    return {.response = decode(answer.body), .status = answer.status};
  }

  template <class Response>
  // NOLINTNEXTLINE(performance-unnecessary-value-param): the request is moved, which the check misses in a template.
  void send(device::HttpRequest request, Decoder<Response> decode, const engine::Scope& owner,
            OnResult<Response> onResult) {
    http_.request(std::move(request), owner,
                  [=](const device::HttpResponse& answer) { onResult(read(answer, isAccepted(answer), decode)); });
  }

  static bool isAccepted(const device::HttpResponse& answer) { return answer.status == 200 || answer.status == 201; }
  static int errorCodeOf(const device::HttpResponse& answer);

  device::HttpRequest request(const char* method, const std::string& path, const char* contentType) const;
  device::HttpRequest jsonRequest(const char* method, const std::string& path, std::string body,
                                  const std::string& requestId = {}) const;
  device::HttpRequest queryRequest(std::string_view className, std::string form) const;
  void signIn(device::HttpRequest request, OnResult<UserRecord> onResult);
  bool isComplete(const FacebookIdentity& identity);

  device::Http& http_;
  const device::System& system_;
  device::Console& console_;
  DbManager& db_;
  std::string address_;
  BackendKeys keys_;
  std::string userId_;
  std::string sessionToken_;
  engine::Scope scope_;
};

/// The date of an HTTP `Date` header, read as local time; nothing when the text holds none.
std::optional<std::time_t> parseDateTime(const std::string& text, const device::System& system);

}  // namespace game
