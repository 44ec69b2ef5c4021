#pragma once

#include "backend/Context.h"

namespace backend {

/// A player's identity on the social network, or a chef's.
struct Person {
  static Person fromRow(const Row& row);

  /// `id`, `name`, `first_name` and `last_name`.
  Json record() const;

  std::string id;
  std::string name;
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
