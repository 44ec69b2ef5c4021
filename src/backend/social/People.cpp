/*
 * Signs people in and works out who is whose friend. logIn finds or founds the identity by its
 * secret's digest and issues a token, which ownerOfToken later turns back into the person by the
 * same digest. Chefs come from the catalog and players from the identity table, and find looks in
 * both. Friendship is not stored as such: friendsOf merges several sources, one of them the
 * exchanges that noteExchange records.
 */
#include "backend/social/People.h"

#include <fmt/format.h>

#include <set>

#include "backend/base/Secrets.h"
#include "backend/base/Text.h"

namespace backend {
namespace {

// Sixty days in seconds, 5184000.
constexpr std::int64_t kTokenLifetime = 60 * 24 * 60 * 60;
constexpr int kTokensKept = 32;
constexpr std::size_t kShortestSecret = 32;
constexpr std::size_t kLongestName = 96;
constexpr std::size_t kIdLength = 15;
/// Enough for the game's lists of friends, few enough that each of them can be read at every call.
constexpr std::size_t kMostFriends = 200;

Person personOf(const Chef& chef) {
  return {.id = chef.facebookId, .name = chef.firstName + " " + chef.lastName};
}

/// The name with single spaces between its words.
std::string tidied(const std::string& name) {
  std::string tidy = fmt::format("{}", fmt::join(split(name, ' '), " "));
  // Taking letters as unsigned lets UTF-8 bytes above 127 pass; as signed characters they would be
  // negative and count as control characters.
  const bool printable = std::ranges::none_of(tidy, [](unsigned char letter) { return letter < ' '; });
  if (tidy.empty() || tidy.size() > kLongestName || !printable) throw Refusal(ErrorCode::wrongType, "invalid name");
  return tidy;
}

}  // namespace

// "Ann Mary Lee" gives "Ann" and "Mary Lee". Without a space, find gives npos: the first substr
// then takes the whole name, and npos + 1 wraps to 0, so the second does too.
wire::Profile Person::profile() const {
  // A single word serves as both: leaderboards show the first name and helper cards the last.
  return {
      .id = id, .name = name, .firstName = name.substr(0, name.find(' ')), .lastName = name.substr(name.find(' ') + 1)};
}

Json People::logIn(const std::string& secret, const std::string& name) {
  if (secret.size() < kShortestSecret) throw Refusal(ErrorCode::wrongType, "the secret is too short");
  const std::int64_t now = context_.options.now();
  // Finds the identity and marks the sign-in in one statement. A known secret keeps its stored
  // name, whatever name comes with it.
  auto person =
      store_.first<Person>("UPDATE identity SET seenAt = ? WHERE secretDigest = ? RETURNING *", now, digest(secret));
  if (!person) person = found(secret, name);

  AccessToken access{.owner = person->id, .token = randomToken(), .expiresAt = now + kTokenLifetime};
  // The row holds only this digest, so the token can be told to the caller now and not read back
  // later.
  access.tokenDigest = digest(access.token);
  store_.run(insertion("accessToken", access));
  store_.keepNewest("accessToken", person->id, kTokensKept);
  return shown(access);
}

Person People::ownerOfToken(const std::string& token) {
  // The comparison is strict: a token issued at 1000 expires at 5185000 and is refused from that
  // second on.
  const auto person = store_.first<Person>(
      "SELECT identity.* FROM accessToken JOIN identity ON id = owner WHERE tokenDigest = ? AND expiresAt > ?",
      digest(token), context_.options.now());
  if (!person) throw Refusal(ErrorCode::invalidToken, "the access token is invalid or has expired");
  return *person;
}

std::vector<Person> People::friendsOf(const Person& person) {
  std::vector<Person> friends;
  // Starting with the person keeps them out of their own list. Each later source adds only ids not
  // yet known, so the order of the add calls decides who gets a place when there are more than
  // 200.
  std::set<std::string> known = {person.id};
  const auto add = [&](std::vector<Person> people) {
    for (Person& other : people) {
      if (friends.size() < kMostFriends && known.insert(other.id).second) friends.push_back(std::move(other));
    }
  };
  std::vector<Person> chefs;
  for (const Chef& chef : context_.catalog.chefs()) chefs.push_back(personOf(chef));
  add(std::move(chefs));
  add(store_.all<Person>(
      "SELECT identity.* FROM acquaintance JOIN identity ON id = other WHERE owner = ? ORDER BY since DESC LIMIT ?",
      person.id, kMostFriends));
  // Invitations join accounts, which may have been linked to their identities only later.
  add(store_.all<Person>(
      "SELECT identity.* FROM account AS own JOIN invitation ON inviter = own.objectId"
      " JOIN account AS other ON other.objectId = invited JOIN identity ON identity.id = other.facebookId"
      " WHERE own.facebookId = ?1"
      " UNION ALL SELECT identity.* FROM account AS own JOIN invitation ON invited = own.objectId"
      " JOIN account AS other ON other.objectId = inviter JOIN identity ON identity.id = other.facebookId"
      " WHERE own.facebookId = ?1 LIMIT ?2",
      person.id, kMostFriends));
  // At most known.size() of these rows can be repeats. With 31 known, 231 rows are read, and at
  // least 200 of them are new if the table has that many.
  add(store_.all<Person>("SELECT * FROM identity ORDER BY seenAt DESC LIMIT ?", kMostFriends + known.size()));
  return friends;
}

void People::noteExchange(const std::string& one, const std::string& other) {
  // Each side has its own row, because friendsOf reads by owner. A chef gets none, and a repeated
  // exchange renews since instead of adding a row.
  for (const auto& [owner, with] : {std::pair(one, other), std::pair(other, one)}) {
    if (context_.catalog.findChef(owner)) continue;
    store_.run(
        "INSERT INTO acquaintance (owner, other, since) VALUES (?, ?, ?)"
        " ON CONFLICT (owner, other) DO UPDATE SET since = excluded.since",
        owner, with, context_.options.now());
    store_.keepNewest("acquaintance", owner, kMostFriends, "since");
  }
}

std::optional<Person> People::find(const std::string& id) {
  // The catalog comes first, so a chef is found without a query.
  if (const Chef* chef = context_.catalog.findChef(id)) return personOf(*chef);
  return store_.first<Person>("SELECT * FROM identity WHERE id = ?", id);
}

Person People::found(const std::string& secret, const std::string& name) {
  if (name.empty()) throw Refusal(ErrorCode::unknownIdentity, "a new identity needs a name");
  // Checking with find keeps a new id apart from those of chefs as well as players. The 15 digits
  // contain no zero.
  Person person{.id = context_.chance.freshId("123456789", kIdLength, [this](auto& id) { return find(id); }),
                .name = tidied(name),
                .secretDigest = digest(secret),
                .seenAt = context_.options.now()};
  store_.run(insertion("identity", person));
  return person;
}

}  // namespace backend
