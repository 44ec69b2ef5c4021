#pragma once

#include "backend/Context.h"
#include "backend/Records.h"
#include "wire/Social.h"

namespace backend {

/// A player's identity on the social network, or a chef's.
struct Person {
  /// What others see of the person, with the first and the last name.
  wire::Profile profile() const;
  /// Only the id and the name.
  wire::Profile shortProfile() const { return {.id = id, .name = name}; }

  std::string id;
  std::string name;
  /// Of the secret that signs in as the identity; a chef has none.
  std::string secretDigest;
  /// When the identity last signed in.
  std::int64_t seenAt = 0;

  static constexpr auto fieldList() {
    using namespace fields;
    using part::kInserted;
    return std::tuple{stored(&Person::id, "id", kInserted), stored(&Person::name, "name", kInserted),
                      stored(&Person::secretDigest, "secretDigest", kInserted),
                      stored(&Person::seenAt, "seenAt", kInserted)};
  }
};

/// What signs in as an identity until it expires.
struct AccessToken {
  /// The person's id.
  std::string owner;
  /// Given once, and kept as its digest alone.
  std::string token;
  std::string tokenDigest;
  std::int64_t expiresAt = 0;

  static constexpr auto fieldList() {
    using namespace fields;
    using fields::wireName;
    using part::kInserted;
    return std::tuple{
        fields::Field(&AccessToken::owner, "owner", wireName(&wire::Session::id), kInserted),
        sent(&AccessToken::token, wireName(&wire::Session::accessToken)),
        stored(&AccessToken::tokenDigest, "tokenDigest", kInserted),
        fields::Field(&AccessToken::expiresAt, "expiresAt", wireName(&wire::Session::expiresAt), kInserted)};
  }
};

/// Who is on the social network, and who are whose friends.
class People {
public:
  explicit People(const Context& context) : context_(context), store_(context.store) {}

  /// Gives an access token to whoever knows an identity's secret. An unknown secret founds an identity when a name
  /// comes with it, and is refused otherwise.
  Json logIn(const std::string& secret, const std::string& name);

  /// Refuses a token that is forged or has expired.
  Person ownerOfToken(const std::string& token);

  /// A few hundred at most: the chefs, those with whom the person exchanged requests or invite codes, the latest
  /// first, and then the players who signed in last.
  std::vector<Person> friendsOf(const Person& person);

  /// Remembers that two people exchanged a request, which makes them friends.
  void noteExchange(const std::string& one, const std::string& other);
  std::optional<Person> find(const std::string& id);

private:
  Person found(const std::string& secret, const std::string& name);

  const Context& context_;
  Store& store_;
};

}  // namespace backend
