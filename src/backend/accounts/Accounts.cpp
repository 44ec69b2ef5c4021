#include "backend/accounts/Accounts.h"

#include <fmt/format.h>

#include "backend/base/Dates.h"
#include "backend/base/Input.h"
#include "backend/base/Secrets.h"
#include "backend/social/People.h"

namespace backend {
namespace {

/// The game only ever increments this field, so it must start where the game's own fridge starts.
constexpr int kInitialFridgeCap = 9;
constexpr int kSessionsKept = 32;
constexpr int kUpdateIdsKept = 1000;
constexpr int kCreated = 201;

// Without capitals, an id can be read aloud as an invite code.
constexpr std::string_view kIdLetters = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kIdLength = 10;

/// The account's columns that a write takes, with its experience, which is kept beside them for the queries of helpers.
sqlite::Columns accountColumns(const User& user, unsigned write) {
  sqlite::Columns columns;
  sqlite::appendColumns(columns, user, write);
  columns.emplace_back("userXp", user.experience());
  return columns;
}

std::string takeText(Json& fields, const char* name) {
  std::string text = textOf(fields, name);
  fields.erase(name);
  return text;
}

}  // namespace

Response Accounts::signUp(Json fields, const PasswordProof& proof) {
  if (const auto facebookId = takeIdentity(fields)) return signInWithIdentity(*facebookId, fields);

  const std::string username = takeText(fields, "username");
  takeText(fields, "password");
  if (findByName(username)) throw Refusal(ErrorCode::usernameTaken, "the user name is taken");
  const User user = create({.username = username, .passwordHash = proof.newHash.value()}, fields);
  return Response::json({{"objectId", user.objectId},
                         {"username", user.username},
                         {"createdAt", recordDate(user.createdAt)},
                         {"sessionToken", openSession(user)}},
                        kCreated);
}

Response Accounts::logIn(const std::string& username, const PasswordProof& proof) {
  const auto user = findByName(username);
  if (!user || !proof.matchedHash || user->passwordHash != proof.matchedHash) {
    throw Refusal(ErrorCode::invalidLogin, "invalid login parameters");
  }
  return Response::json(signedInRecord(*user));
}

PasswordProof Accounts::hashOfNewPassword(const Json& fields) const {
  if (fields.contains("authData")) return {};
  const std::string password = textOf(fields, "password");
  if (context_.options.hashing) context_.options.hashing();
  return {.newHash = hashPassword(password, context_.options.passwordCost)};
}

PasswordProof Accounts::checkPassword(const std::string& password, const std::optional<std::string>& storedHash) const {
  if (context_.options.hashing) context_.options.hashing();
  if (!passwordMatches(password, storedHash, context_.options.passwordCost)) return {};
  return {.matchedHash = storedHash};
}

std::optional<std::string> Accounts::passwordHashOf(const std::string& username) {
  const auto user = findByName(username);
  return user ? user->passwordHash : std::nullopt;
}

Response Accounts::update(User user, Json changes, const std::string& requestId) {
  if (!isRepeated(user, requestId)) {
    if (const auto facebookId = takeIdentity(changes)) link(user, *facebookId);
    user.apply(changes);
    save(user);
  }
  return Response::json({{"updatedAt", recordDate(context_.options.now())}});
}

void Accounts::acceptInvitation(const User& user, const std::string& inviteCode) {
  const auto inviter = findByName(inviteCode);
  if (!inviter) throw Refusal(ErrorCode::invalidInvitation, "nobody has this invite code");
  if (inviter->objectId == user.objectId) throw Refusal(ErrorCode::invalidInvitation, "this is your own invite code");
  if (store_.any("SELECT 1 FROM invitation WHERE (inviter = ?1 AND invited = ?2) OR (inviter = ?2 AND invited = ?1)",
                 inviter->objectId, user.objectId)) {
    throw Refusal(ErrorCode::invalidInvitation, "this invitation is already recorded");
  }
  store_.run("INSERT INTO invitation (inviter, invited) VALUES (?, ?)", inviter->objectId, user.objectId);
}

User Accounts::userOfSession(const std::string& token) {
  auto user = store_.first<User>("SELECT account.* FROM session JOIN account ON objectId = owner WHERE tokenDigest = ?",
                                 digest(token));
  if (!user) throw Refusal(ErrorCode::invalidSession, "invalid session token");
  return *std::move(user);
}

Response Accounts::signInWithIdentity(const std::string& facebookId, const Json& fields) {
  if (auto user = findByIdentity(facebookId)) {
    user->apply(fields);
    save(*user);
    return Response::json(signedInRecord(*user));
  }
  const auto username = context_.chance.freshId(kIdLetters, kIdLength, [this](auto& name) { return findByName(name); });
  return Response::json(signedInRecord(create({.username = username, .facebookId = facebookId}, fields)), kCreated);
}

User Accounts::create(User user, const Json& fields) {
  user.objectId = context_.chance.freshId(kIdLetters, kIdLength, [this](const std::string& id) {
    return store_.any("SELECT 1 FROM account WHERE objectId = ?", id);
  });
  user.createdAt = context_.options.now();
  user.fields["fridgeCap"] = kInitialFridgeCap;
  user.apply(fields);
  Statement insert;
  std::string names, marks;
  for (const auto& [name, value] : accountColumns(user, User::kCreated)) {
    names += fmt::format("{}{}", insert.values.empty() ? "" : ", ", name);
    marks += insert.values.empty() ? "?" : ", ?";
    insert.values.push_back(value);
  }
  insert.sql = fmt::format("INSERT INTO account ({}) VALUES ({})", names, marks);
  store_.run(insert);
  return user;
}

void Accounts::link(User& user, const std::string& facebookId) {
  if (user.facebookId == facebookId) return;
  if (user.facebookId || findByIdentity(facebookId)) {
    throw Refusal(ErrorCode::alreadyLinked, "the identity or the account is already linked");
  }
  user.facebookId = facebookId;
}

void Accounts::save(const User& user) {
  Statement update;
  std::string sets;
  for (const auto& [name, value] : accountColumns(user, User::kSaved)) {
    sets += fmt::format("{}{} = ?", update.values.empty() ? "" : ", ", name);
    update.values.push_back(value);
  }
  update.sql = fmt::format("UPDATE account SET {} WHERE objectId = ?", sets);
  update.values.emplace_back(user.objectId);
  store_.run(update);
}

std::optional<std::string> Accounts::takeIdentity(Json& fields) {
  if (!fields.contains("authData")) return std::nullopt;
  const Json& claim = member(fields["authData"], "facebook");
  std::string id = People(context_).ownerOfToken(textOf(claim, "access_token")).id;
  if (textOf(claim, "id") != id || fields.value("facebookId", Json(id)) != id) {
    throw Refusal(ErrorCode::invalidToken, "the access token is another identity's");
  }
  fields.erase("authData");
  fields.erase("facebookId");
  return id;
}

bool Accounts::isRepeated(const User& user, const std::string& requestId) {
  if (requestId.empty()) return false;
  // Servers that share a database may take the same update at once: the one whose row goes in applies it.
  if (!store_.any("INSERT INTO appliedUpdate (owner, requestId) VALUES (?, ?) ON CONFLICT DO NOTHING RETURNING 1",
                  user.objectId, requestId)) {
    return true;
  }
  store_.keepNewest("appliedUpdate", user.objectId, kUpdateIdsKept);
  return false;
}

std::string Accounts::openSession(const User& user) {
  std::string token = randomToken();
  store_.run("INSERT INTO session (tokenDigest, owner) VALUES (?, ?)", digest(token), user.objectId);
  store_.keepNewest("session", user.objectId, kSessionsKept);
  return token;
}

Json Accounts::signedInRecord(const User& user) {
  Json record = user.fields;
  record["objectId"] = user.objectId;
  record["username"] = user.username;
  record["createdAt"] = recordDate(user.createdAt);
  record["sessionToken"] = openSession(user);
  record["inviteFriends"] = store_.all<std::string>(
      "SELECT invited AS other, rowid AS made FROM invitation WHERE inviter = ?1"
      " UNION ALL SELECT inviter, rowid FROM invitation WHERE invited = ?1 ORDER BY made",
      user.objectId);
  if (user.facebookId) record["facebookId"] = *user.facebookId;
  // The version that the game last noted, so that it notes each version once.
  if (user.fields.contains("currentVersion")) record["currentCode"] = user.fields["currentVersion"];
  return record;
}

std::optional<User> Accounts::findByName(const std::string& username) {
  return store_.first<User>("SELECT * FROM account WHERE username = ?", username);
}

std::optional<User> Accounts::findByIdentity(const std::string& facebookId) {
  return store_.first<User>("SELECT * FROM account WHERE facebookId = ?", facebookId);
}

}  // namespace backend
