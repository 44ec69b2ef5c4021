/*
 * Loads the content files into memory once, in the constructor, and answers lookups from them
 * afterwards. The level lists stay as JSON, while chefs, helpers and stages become typed records,
 * and the dishes are indexed by two of their fields. The index and the lookups hand out pointers
 * into these members, so nothing may change them after construction.
 */
#include "backend/Catalog.h"

#include <algorithm>
#include <fstream>

#include "wire/GameData.h"

namespace backend {

// A key that the JSON lacks keeps the struct's default, so a dish without a level gets 1, while a
// value of the wrong type throws. These stand outside the unnamed namespace, where
// argument-dependent lookup finds them.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Chef::Dish, imgName, level)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Chef, objectId, facebookId, firstName, lastName, picture, userXp,
                                                stagesCleared, skill, dishes)

namespace {

constexpr int kDataVersion = 1;
/// The fields by which dishes are looked up for every helper and chef.
constexpr std::string_view kDishKeys[] = {wire::dish::kObjectId, wire::dish::kImgName};

enum class Need { required, optional };

Json readList(const std::filesystem::path& folder, const std::string& name, const std::string& edition, Need need) {
  auto file = folder / (name + "_" + edition + ".json");
  if (!exists(file)) file = folder / (name + ".json");
  if (!exists(file) && need == Need::optional) return Json::array();
  // With exceptions off, a file that is absent or broken gives a discarded value, which is no
  // array, so the check below reports it with its path.
  Json list = Json::parse(std::ifstream(file), nullptr, /*allow_exceptions=*/false);
  if (!list.is_array() || !std::ranges::all_of(list, &Json::is_object)) {
    throw std::runtime_error(file.string() + " is missing or is not a JSON list of objects");
  }
  return list;
}

// The map sorts the stages by country and then by location, whatever the order of the rows: (1, 2)
// comes before (2, 1). Of two rows for one place, the later wins.
std::vector<Stage> stagesOf(const Json& locations) {
  std::map<std::pair<int, int>, Stage> byPlace;
  for (const Json& row : locations) {
    using namespace wire::region;
    const Json location = row.value(kLocation, Json());
    if (!location.is_number() || location == 0) continue;
    byPlace[{row.at(kCountry), location}] = {row.at(kRegionId), row.at(kTarget)};
  }
  std::vector<Stage> stages;
  for (auto& [place, stage] : byPlace) stages.push_back(std::move(stage));
  return stages;
}

}  // namespace

Catalog::Catalog(const std::filesystem::path& contentFolder, const std::string& edition) {
  const auto folder = contentFolder / "gamedata";
  using namespace wire::levelData;
  for (const std::string_view name : {kLocation, kSushi, kIap, kGacha}) {
    levelData_[name] = readList(folder, std::string(name), edition, Need::required);
  }
  levelData_[kCurrentVersion] = kDataVersion;
  announcements_ = readList(folder, "announcement", edition, Need::optional);
  try {
    readList(folder, "chef", edition, Need::optional).get_to(chefs_);
    readList(folder, "helper", edition, Need::optional).get_to(builtInHelpers_);
    stages_ = stagesOf(levelData_["location"]);
    for (const std::string_view key : kDishKeys) {
      auto& index = dishesBy_[std::string(key)];
      for (const Json& dish : levelData_[wire::levelData::kSushi]) {
        // `emplace` keeps the first of several dishes with the same text, which is also the one
        // that the scan in findDish would return.
        if (dish.contains(key) && dish[key].is_string()) index.emplace(dish[key].get<std::string>(), &dish);
      }
    }
  } catch (const Json::exception& error) {
    // Conversion errors do not say where they arose, so the folder is added here. The errors of
    // readList name their file already and pass by this handler.
    throw std::runtime_error("a chef, a helper or a stage in " + folder.string() + " is malformed: " + error.what());
  }
}

const Json* Catalog::findDish(std::string_view field, const Json& value) const {
  if (const auto index = dishesBy_.find(field); index != dishesBy_.end()) {
    // The index holds only texts, so no other kind of value can match.
    if (!value.is_string()) return nullptr;
    const auto found = index->second.find(value.get_ref<const std::string&>());
    return found == index->second.end() ? nullptr : found->second;
  }
  for (const Json& dish : levelData_[wire::levelData::kSushi]) {
    // `contains` must come first: on a const JSON object, `[]` with an absent key is undefined.
    if (dish.contains(field) && dish[field] == value) return &dish;
  }
  return nullptr;
}

const Chef* Catalog::findChef(std::string_view facebookId) const {
  const auto found = std::ranges::find(chefs_, facebookId, &Chef::facebookId);
  return found == chefs_.end() ? nullptr : &*found;
}

}  // namespace backend
