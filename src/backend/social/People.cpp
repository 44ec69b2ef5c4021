#include "backend/social/People.h"

#include <fmt/format.h>

#include "backend/base/Secrets.h"
#include "backend/base/Text.h"

namespace backend {
namespace {

constexpr std::int64_t kTokenLifetime = 60 * 24 * 60 * 60;
constexpr int kTokensKept = 32;
constexpr std::size_t kShortestSecret = 32;
constexpr std::size_t kLongestName = 96;
constexpr std::size_t kIdLength = 15;

Person personOf(const Chef& chef) {
  return {chef.facebookId, chef.firstName + " " + chef.lastName};
}

/// The name with single spaces between its words.
std::string tidied(const std::string& name) {
  std::string tidy = fmt::format("{}", fmt::join(split(name, ' '), " "));
  const bool printable = std::ranges::none_of(tidy, [](unsigned char letter) { return letter < ' '; });
  if (tidy.empty() || tidy.size() > kLongestName || !printable) throw Refusal(ErrorCode::wrongType, "invalid name");
  return tidy;
}

}  // namespace

Person Person::fromRow(const sqlite::Row& row) {
  return {row.get<std::string>("id"), row.get<std::string>("name")};
}

Json Person::record() const {
  // A single word serves as both: leaderboards show the first name and helper cards the last.
  return {{"id", id},
          {"name", name},
          {"first_name", name.substr(0, name.find(' '))},
          {"last_name", name.substr(name.find(' ') + 1)}};
}

Json People::logIn(const std::string& secret, const std::string& name) {
  if (secret.size() < kShortestSecret) throw Refusal(ErrorCode::wrongType, "the secret is too short");
  auto person = store_.first<Person>("SELECT * FROM identity WHERE secretDigest = ?", digest(secret));
  if (!person) person = found(secret, name);

  const std::string token = randomToken();
  const std::int64_t expiresAt = context_.options.now() + kTokenLifetime;
  store_.run("INSERT INTO accessToken VALUES (?, ?, ?)", digest(token), person->id, expiresAt);
  store_.keepNewest("accessToken", person->id, kTokensKept);
  return {{"id", person->id}, {"access_token", token}, {"expires_at", expiresAt}};
}

Person People::ownerOfToken(const std::string& token) {
  const auto person = store_.first<Person>(
      "SELECT identity.* FROM accessToken JOIN identity ON id = owner WHERE tokenDigest = ? AND expiresAt > ?",
      digest(token), context_.options.now());
  if (!person) throw Refusal(ErrorCode::invalidToken, "the access token is invalid or has expired");
  return *person;
}

std::vector<Person> People::friendsOf(const Person& person) {
  auto friends = store_.all<Person>("SELECT * FROM identity WHERE id != ? ORDER BY name", person.id);
  for (const Chef& chef : context_.catalog.chefs()) friends.push_back(personOf(chef));
  return friends;
}

std::optional<Person> People::find(const std::string& id) {
  if (const Chef* chef = context_.catalog.findChef(id)) return personOf(*chef);
  return store_.first<Person>("SELECT * FROM identity WHERE id = ?", id);
}

Person People::found(const std::string& secret, const std::string& name) {
  if (name.empty()) throw Refusal(ErrorCode::unknownIdentity, "a new identity needs a name");
  Person person{context_.chance.freshId("123456789", kIdLength, [this](auto& id) { return find(id); }), tidied(name)};
  store_.run("INSERT INTO identity VALUES (?, ?, ?)", person.id, digest(secret), person.name);
  return person;
}

}  // namespace backend
