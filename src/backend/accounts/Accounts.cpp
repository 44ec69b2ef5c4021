/*
 * Carries out sign-ups, sign-ins, updates, invitations and sessions as reads and writes of the
 * store. Password work comes in two steps: `hashOfNewPassword` or `checkPassword` first makes a
 * `PasswordProof`, then `signUp` or `logIn` uses it, and for a sign-in `passwordHashOf` must
 * supply the stored hash beforehand. A request with `authData` goes through `takeIdentity`
 * instead, which strips the identity so that the remaining fields can go to `User::apply`. Both
 * ways end in `openSession`, whose token `userOfSession` later turns back into a user.
 */
#include "backend/accounts/Accounts.h"

#include "backend/base/Dates.h"
#include "backend/base/Input.h"
#include "backend/base/Secrets.h"
#include "backend/social/People.h"

namespace backend {
namespace {

/// The game only ever increments this field, so it must start where the game's own fridge starts.
constexpr int kInitialFridgeCap = 9;
constexpr int kSessionsKept = 32;
// An id is recognised as a repeat only while its row is kept, so this bounds how late a resent
// update may arrive.
constexpr int kUpdateIdsKept = 1000;
// The HTTP status for something newly made; `User::kCreated` is a column flag and unrelated.
constexpr int kCreated = 201;

// Without capitals, an id can be read aloud as an invite code.
constexpr std::string_view kIdLetters = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kIdLength = 10;

/// The account's columns that a write takes.
sqlite::Columns accountColumns(const User& user, unsigned write) {
  sqlite::Columns columns;
  sqlite::appendColumns(columns, user, write);
  return columns;
}

// Reads a required text and removes it, because what stays in `fields` reaches `User::apply`,
// which refuses names that games may not write.
std::string takeText(Json& fields, std::string_view name) {
  std::string text = textOf(fields, name);
  fields.erase(name);
  return text;
}

}  // namespace

Response Accounts::signUp(Json fields, const PasswordProof& proof) {
  if (const auto facebookId = takeIdentity(fields)) return signInWithIdentity(*facebookId, fields);

  const std::string username = takeText(fields, accountMember("username"));
  // Only the removal matters here, as the hash is already in `proof`.
  takeText(fields, wire::kPassword);
  if (findByName(username)) throw Refusal(ErrorCode::usernameTaken, "the user name is taken");
  // `newHash` is set at this point: `hashOfNewPassword` leaves it out only for fields with
  // `authData`, and those have returned or thrown above.
  const User user = create({.username = username, .passwordHash = proof.newHash.value()}, fields);
  Json record = user.ownRecord();
  record[accountMember("sessionToken")] = openSession(user);
  return Response::json(record, kCreated);
}

Response Accounts::logIn(const std::string& username, const PasswordProof& proof) {
  const auto user = findByName(username);
  // The account is read afresh, so a hash that changed since `checkPassword` ran no longer
  // matches. The test of `matchedHash` alone is needed too: for an account without a password both
  // hashes are none and would compare equal.
  if (!user || !proof.matchedHash || user->passwordHash != proof.matchedHash) {
    throw Refusal(ErrorCode::invalidLogin, "invalid login parameters");
  }
  return Response::json(signedInRecord(*user));
}

// An identity sign-up has no password to hash, so its proof stays empty and the `hashing` hook is
// not called.
PasswordProof Accounts::hashOfNewPassword(const Json& fields) const {
  if (fields.contains(wire::kAuthData)) return {};
  const std::string password = textOf(fields, wire::kPassword);
  if (context_.options.hashing) context_.options.hashing();
  return {.newHash = hashPassword(password, context_.options.passwordCost)};
}

PasswordProof Accounts::checkPassword(const std::string& password, const std::optional<std::string>& storedHash) const {
  if (context_.options.hashing) context_.options.hashing();
  // A missing `storedHash` is passed on like any other. Even if it were found to match,
  // `matchedHash` would be none and `logIn` would refuse.
  if (!passwordMatches(password, storedHash, context_.options.passwordCost)) return {};
  return {.matchedHash = storedHash};
}

std::optional<std::string> Accounts::passwordHashOf(const std::string& username) {
  const auto user = findByName(username);
  return user ? user->passwordHash : std::nullopt;
}

// A repeated update gets the same kind of answer as a fresh one, with the current time, so a
// client that resends after a lost reply sees success.
Response Accounts::update(User user, Json changes, const std::string& requestId) {
  if (!isRepeated(user, requestId)) {
    // Must come before `apply`, since it takes `authData` and `facebookId` out of the changes.
    // `link` only alters `user`; the `save` below writes it.
    if (const auto facebookId = takeIdentity(changes)) link(user, *facebookId);
    user.apply(changes);
    save(user);
  }
  return Response::json({{"updatedAt", recordDate(context_.options.now())}});
}

void Accounts::acceptInvitation(const User& user, const std::string& inviteCode) {
  // An invite code is simply the inviter's user name.
  const auto inviter = findByName(inviteCode);
  if (!inviter) throw Refusal(ErrorCode::invalidInvitation, "nobody has this invite code");
  if (inviter->objectId == user.objectId) throw Refusal(ErrorCode::invalidInvitation, "this is your own invite code");
  // Looks in both directions, so two players are paired once: after A invited B, neither A's code
  // entered by B nor B's code entered by A is accepted.
  if (store_.any("SELECT 1 FROM invitation WHERE (inviter = ?1 AND invited = ?2) OR (inviter = ?2 AND invited = ?1)",
                 inviter->objectId, user.objectId)) {
    throw Refusal(ErrorCode::invalidInvitation, "this invitation is already recorded");
  }
  store_.run("INSERT INTO invitation (inviter, invited) VALUES (?, ?)", inviter->objectId, user.objectId);
}

// Sessions are found by the digest of the token, which must be made just as in `openSession`. Only
// `account.*` is selected, to keep the session's columns out of the `User`.
User Accounts::userOfSession(const std::string& token) {
  auto user = store_.first<User>("SELECT account.* FROM session JOIN account ON objectId = owner WHERE tokenDigest = ?",
                                 digest(token));
  if (!user) throw Refusal(ErrorCode::invalidSession, "invalid session token");
  return *std::move(user);
}

// A known identity gets the fields applied to its account; an unknown one gets a new account and
// status 201. The new account has no password hash, so `logIn` refuses it.
Response Accounts::signInWithIdentity(const std::string& facebookId, const Json& fields) {
  if (auto user = findByIdentity(facebookId)) {
    user->apply(fields);
    save(*user);
    return Response::json(signedInRecord(*user));
  }
  // The drawn name also serves as the player's invite code.
  const auto username = context_.chance.freshId(kIdLetters, kIdLength, [this](auto& name) { return findByName(name); });
  return Response::json(signedInRecord(create({.username = username, .facebookId = facebookId}, fields)), kCreated);
}

User Accounts::create(User user, const Json& fields) {
  user.objectId = context_.chance.freshId(kIdLetters, kIdLength, [this](const std::string& id) {
    return store_.any("SELECT 1 FROM account WHERE objectId = ?", id);
  });
  user.createdAt = context_.options.now();
  // Set before `apply`, so that an increment counts from it: a sign-up that increments by 3 stores
  // 9 + 3 = 12. Set afterwards, it would overwrite what the client sent.
  user.fields[accountMember("fridgeCap")] = kInitialFridgeCap;
  user.apply(fields);
  store_.run(insertion("account", accountColumns(user, User::kCreated)));
  return user;
}

// Linking the same identity again does nothing. An account keeps its first identity, and an
// identity belongs to one account.
void Accounts::link(User& user, const std::string& facebookId) {
  if (user.facebookId == facebookId) return;
  if (user.facebookId || findByIdentity(facebookId)) {
    throw Refusal(ErrorCode::alreadyLinked, "the identity or the account is already linked");
  }
  user.facebookId = facebookId;
}

void Accounts::save(const User& user) {
  store_.run(updateOf("account", accountColumns(user, User::kSaved), "objectId", user.objectId));
}

std::optional<std::string> Accounts::takeIdentity(Json& fields) {
  if (!fields.contains(wire::kAuthData)) return std::nullopt;
  const Json& claim = member(fields[wire::kAuthData], wire::kAuthNetwork);
  // The id that counts is the one the network gives for the token; the ids that the client sent
  // are only compared with it.
  std::string id = People(context_).ownerOfToken(textOf(claim, fields::wireName(&wire::IdentityClaim::accessToken))).id;
  // `facebookId` is optional: when absent, the default is `id` itself and the comparison passes.
  if (textOf(claim, fields::wireName(&wire::IdentityClaim::id)) != id ||
      fields.value(accountMember("facebookId"), Json(id)) != id) {
    throw Refusal(ErrorCode::invalidToken, "the access token is another identity's");
  }
  // `claim` refers into `authData`, so this has to follow its last use.
  fields.erase(wire::kAuthData);
  fields.erase(accountMember("facebookId"));
  return id;
}

// Records the id as well as testing it, so it may be called just once per update. An update
// without an id is never a repeat. `RETURNING` yields a row only if the insert took place, hence
// no row means that the id was there already.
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

// The table holds only the digest; the token itself exists in the returned text. Trimming follows
// the insert, so that the new session counts among those kept.
std::string Accounts::openSession(const User& user) {
  std::string token = randomToken();
  store_.run("INSERT INTO session (tokenDigest, owner) VALUES (?, ?)", digest(token), user.objectId);
  store_.keepNewest("session", user.objectId, kSessionsKept);
  return token;
}

Json Accounts::signedInRecord(const User& user) {
  Json record = user.fields;
  // Columns are laid over the fields, so a column wins where both have a member of the same name.
  record.update(user.ownRecord());
  record[accountMember("sessionToken")] = openSession(user);
  // Lists the other player of each invitation, whichever side invited, in the order of their row
  // ids.
  record[accountMember("inviteFriends")] = store_.all<std::string>(
      "SELECT invited AS other, rowid AS made FROM invitation WHERE inviter = ?1"
      " UNION ALL SELECT inviter, rowid FROM invitation WHERE invited = ?1 ORDER BY made",
      user.objectId);
  // The version that the game last noted, so that it notes each version once.
  if (user.fields.contains(accountMember("currentVersion"))) {
    record[accountMember("currentCode")] = user.fields[accountMember("currentVersion")];
  }
  return record;
}

std::optional<User> Accounts::findByName(const std::string& username) {
  return store_.first<User>("SELECT * FROM account WHERE username = ?", username);
}

std::optional<User> Accounts::findByIdentity(const std::string& facebookId) {
  return store_.first<User>("SELECT * FROM account WHERE facebookId = ?", facebookId);
}

}  // namespace backend
