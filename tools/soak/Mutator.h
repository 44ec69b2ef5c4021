#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Random.h"
#include "soak/RawHttp.h"

namespace soak {

/// Spoils requests at random: a little, so that they get deep into the server, and in every place.
class Mutator {
public:
  /// `bait` are texts that an attacker would try anywhere, such as another player's id.
  Mutator(engine::Random& random, std::vector<std::string> bait);

  /// The request stays one that HTTP can carry, and so is owed an answer.
  void mutate(RawRequest& request);

  /// Changes, repeats, drops or cuts off some bytes.
  void mutateBytes(std::string& bytes);

private:
  void mutateLine(std::string& text);
  void mutateHeaders(RawRequest& request);
  void mutateBody(std::string& body);
  void mutateJson(nlohmann::json& value);
  nlohmann::json oddValue();

  engine::Random& random_;
  std::vector<std::string> texts_;
};

}  // namespace soak
