#include "backend/play/Helpers.h"

#include <set>

#include "backend/accounts/User.h"
#include "backend/base/Input.h"
#include "wire/Play.h"

namespace backend {
namespace {

/// More than the five that the game shows, as it keeps one answer for a whole run.
constexpr std::size_t kMostHelpers = 12;
/// Few enough to leave a player without friends some of the built-in helpers.
constexpr std::size_t kMostStrangers = 3;
/// Players whose experience lies nearest to the wanted, on either side of its lower end, among whom the strangers are
/// chosen.
constexpr int kNearestPlayers = 12;

using fields::wireName;

enum class Closeness { friendlyPlayer, friendlyChef, stranger };

/// One who may help, whose record is made only if offered.
struct Candidate {
  User user;
  Closeness closeness;
  double xpDistance;
};

/// What one call asks for.
class Wish {
public:
  explicit Wish(const Json& parameters)
      : ignored_(textsOf(parameters, wireName(&wire::HelperWish::ignoreList))),
        friends_(textsOf(parameters, wireName(&wire::HelperWish::facebookList))),
        minXp_(numberOf(parameters, wireName(&wire::HelperWish::minXp))),
        maxXp_(numberOf(parameters, wireName(&wire::HelperWish::maxXp))) {}

  bool ignores(const std::string& id) const { return std::ranges::count(ignored_, id) > 0; }
  bool names(const std::string& id) const { return std::ranges::count(friends_, id) > 0; }
  double distanceTo(double xp) const { return std::max({0.0, minXp_ - xp, xp - maxXp_}); }

  const std::vector<std::string>& friends() const { return friends_; }
  double minXp() const { return minXp_; }

private:
  std::vector<std::string> ignored_;
  std::vector<std::string> friends_;
  double minXp_;
  double maxXp_;
};

std::vector<Candidate> rankedCandidates(const Context& context, const std::string& askingUserId, const Wish& wish) {
  std::vector<Candidate> candidates;
  const auto consider = [&](User user, Closeness asFriend) {
    if (wish.ignores(*user.facebookId) || user.learnedDishes(context.catalog).empty()) return;
    const Closeness closeness = wish.names(*user.facebookId) ? asFriend : Closeness::stranger;
    const double distance = wish.distanceTo(user.experience());
    candidates.push_back({std::move(user), closeness, distance});
  };
  // A helper needs an identity: it gives the card its picture and the cool-down its key. Each player is considered
  // once, and never the asking one.
  std::set<std::string> seen = {askingUserId};
  const auto considerAll = [&](std::vector<User> users) {
    for (User& user : users) {
      if (seen.insert(user.objectId).second) consider(std::move(user), Closeness::friendlyPlayer);
    }
  };
  Store& store = context.store;
  considerAll(store.allAmong<User>("SELECT * FROM account WHERE facebookId IN (?*)", wish.friends()));
  considerAll(
      store.all<User>("SELECT * FROM account WHERE facebookId IS NOT NULL AND userXp >= ? ORDER BY userXp LIMIT ?",
                      wish.minXp(), kNearestPlayers));
  considerAll(
      store.all<User>("SELECT * FROM account WHERE facebookId IS NOT NULL AND userXp < ? ORDER BY userXp DESC LIMIT ?",
                      wish.minXp(), kNearestPlayers));
  for (const Chef& chef : context.catalog.chefs()) {
    consider(User::fromChef(chef, context.catalog), Closeness::friendlyChef);
  }
  context.chance.shuffle(candidates);
  std::ranges::stable_sort(candidates, {},
                           [](const Candidate& one) { return std::pair(one.closeness, one.xpDistance); });
  return candidates;
}

}  // namespace

Json proposeHelpers(const Context& context, const std::string& askingUserId, const Json& parameters) {
  const Wish wish(parameters);
  Json helpers = Json::array();
  std::size_t strangers = 0;
  for (Candidate& candidate : rankedCandidates(context, askingUserId, wish)) {
    if (candidate.closeness == Closeness::stranger) ++strangers;
    if (helpers.size() == kMostHelpers || strangers > kMostStrangers) break;
    helpers.push_back(candidate.user.helperRecord(context.catalog));
  }
  for (const Chef& helper : context.catalog.builtInHelpers()) {
    if (!wish.names(helper.facebookId) || wish.ignores(helper.facebookId)) continue;
    helpers.push_back(User::fromChef(helper, context.catalog).helperRecord(context.catalog));
    helpers.back()[wire::kBuiltInHelper] = true;
  }
  return helpers;
}

}  // namespace backend
