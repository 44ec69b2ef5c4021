#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backend/base/Message.h"

namespace backend {

/// A cook who is not a player: a neighbouring chef, or one of the built-in helpers.
struct Chef {
  struct Dish {
    std::string imgName;
    int level = 1;
  };

  std::string objectId;
  std::string facebookId;
  std::string firstName;
  std::string lastName;
  std::string picture;
  double userXp = 0;
  std::size_t stagesCleared = 0;
  double skill = 1;  ///< The chef's scores lie around this multiple of each stage's target.
  std::vector<Dish> dishes;
};

struct Stage {
  std::string regionId;
  double target = 0;
};

/// The editable files of content/gamedata/, read once. Where "name_edition.json" exists it stands in for "name.json".
class Catalog {
public:
  /// Throws when a file is missing or malformed. A world may do without chefs, helpers and announcements.
  Catalog(const std::filesystem::path& contentFolder, const std::string& edition);
  Catalog(const Catalog&) = delete;

  const Json& levelData() const { return levelData_; }
  const Json& announcements() const { return announcements_; }
  const std::vector<Chef>& chefs() const { return chefs_; }
  const std::vector<Chef>& builtInHelpers() const { return builtInHelpers_; }

  /// In the order in which they are played, without the tutorial.
  const std::vector<Stage>& stages() const { return stages_; }

  /// The dish whose `field` has this value, or null. By its id or its picture's name, it is found at once.
  const Json* findDish(std::string_view field, const Json& value) const;
  const Chef* findChef(std::string_view facebookId) const;

private:
  Json levelData_;
  /// The dishes of `levelData_` by the fields that find them most often, and those fields' texts.
  std::map<std::string, std::map<std::string, const Json*, std::less<>>, std::less<>> dishesBy_;
  Json announcements_;
  std::vector<Chef> chefs_;
  std::vector<Chef> builtInHelpers_;
  std::vector<Stage> stages_;
};

}  // namespace backend
