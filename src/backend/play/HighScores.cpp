/*
 * Keeps the best score of each player on each stage and answers leaderboard queries from these
 * rows. Submitted results are checked one by one and merged into the table. A query names players
 * by objectId or facebookId; their rows are read together, grouped by player and sent with the
 * player attached. The catalog's chefs have no rows here: their scores are computed from the
 * stages whenever a query names them.
 */
#include "backend/play/HighScores.h"

#include <cmath>

#include "backend/base/Input.h"
#include "backend/base/Text.h"
#include "wire/Play.h"

namespace backend {
namespace {

using fields::wireName;
/// A row as a leaderboard shows it, its player as the query asks.
using Shown = wire::HighScore<Json>;

/// No answer starts on another player once it holds this many rows.
constexpr std::size_t kEnoughRows = 10'000;

/// A player's best score on a stage, and whether the boss was beaten there.
struct HighScore {
  std::string userId;
  std::string regionId;
  double totalXp = 0;
  bool beatBoss = false;

  // One list serves both the table's columns and the members of an answer's row. The userId has no
  // wire name, as queryHighScores attaches the player to each row itself.
  static constexpr auto fieldList() {
    using namespace fields;
    using part::kInserted;
    return std::tuple{stored(&HighScore::userId, "userId", kInserted),
                      fields::Field(&HighScore::regionId, "regionId", wireName(&Shown::regionId), kInserted),
                      fields::Field(&HighScore::totalXp, "totalXp", wireName(&Shown::totalXp), kInserted),
                      fields::Field(&HighScore::beatBoss, "beatBoss", wireName(&Shown::beatBoss), kInserted)};
  }
};

/// "region_2" or "region_2_15".
bool isRegionId(const std::string& id) {
  // Each number has at most three digits, so "region_2_15" passes and "region_2000" does not.
  const auto pieces = split(id, '_');
  const auto isSmallNumber = [](const std::string& piece) {
    return piece.size() <= 3 && piece.find_first_not_of("0123456789") == piece.npos;
  };
  return (pieces.size() == 2 || pieces.size() == 3) && pieces[0] == "region" &&
         std::all_of(pieces.begin() + 1, pieces.end(), isSmallNumber);
}

/// A chef's scores follow the stages' targets, so they stay within reach however the stages are tuned.
std::vector<HighScore> scoresOf(const Chef& chef, const std::vector<Stage>& stages) {
  std::vector<HighScore> scores;
  for (const Stage& stage : stages) {
    // A chef has scores on the first stages of the list only, as many as it has cleared.
    if (scores.size() == chef.stagesCleared) break;
    // Between 0.5 and 1.499, and derived from the two ids rather than drawn by chance. With a
    // remainder of 250 the form is 0.75, so a chef of skill 2 scores 350 on a target of 200; skill
    // 1 gives the target itself.
    const double form = 0.5 + fingerprint(stage.regionId + chef.objectId) % 1000 / 1000.0;
    scores.push_back({chef.objectId, stage.regionId, std::round(stage.target * (1 + (chef.skill - 1) * form)), true});
  }
  return scores;
}

struct Wanted {
  std::vector<std::string> objectIds;
  std::vector<std::string> facebookIds;
};

Wanted wantedBy(const Json& condition) {
  using namespace wire::query;
  using wire::accountMember;
  const Json& where = member(member(member(condition, wireName(&Shown::user)), kInQuery), kWhere);
  Wanted wanted;
  // A lone condition is wrapped in an array, so that the loop reads it like one alternative of
  // several. An alternative with an objectId is taken by that alone; the others add their lists of
  // facebookIds.
  for (const Json& choice : where.contains(kOr) ? listOf(where, kOr) : Json::array({where})) {
    if (choice.contains(accountMember("objectId"))) {
      wanted.objectIds.push_back(textOf(choice, accountMember("objectId")));
    } else {
      std::ranges::move(textsOf(member(choice, accountMember("facebookId")), kIn),
                        std::back_inserter(wanted.facebookIds));
    }
  }
  return wanted;
}

}  // namespace

// A malformed result throws after earlier ones may have been written, so the caller's rollback is
// what keeps a submission whole. When 300 without the boss is stored and 250 with the boss comes
// in, the row becomes 300 with the boss.
void submitHighScores(const Context& context, const User& user, const Json& stageResults) {
  for (const Json& result : stageResults) {
    const std::string regionId = textOf(result, wireName(&wire::StageResult::regionId));
    // A missing member counts as a boss not beaten; one that is not a boolean is refused.
    const Json beatBoss = result.value(wireName(&wire::StageResult::beatBoss), Json(false));
    if (!isRegionId(regionId) || !beatBoss.is_boolean()) throw Refusal(ErrorCode::wrongType, "malformed stage result");
    const HighScore score{user.objectId, regionId, numberOf(result, wireName(&wire::StageResult::newXp)),
                          beatBoss.get<bool>()};
    // The better score stays, and a boss once beaten.
    context.store.run(insertion(
        "highScore", score,
        "ON CONFLICT (userId, regionId) DO UPDATE SET beatBoss = highScore.beatBoss | excluded.beatBoss,"
        " totalXp = CASE WHEN excluded.totalXp > highScore.totalXp THEN excluded.totalXp ELSE highScore.totalXp END"));
  }
}

Json queryHighScores(const Context& context, const Json& condition, bool includeUser) {
  Json rows = Json::array();
  const auto add = [&](const User& user, const std::vector<HighScore>& scores) {
    // Made once for each player and copied into all of that player's rows, as the full public
    // record or as a mere pointer.
    const Json player =
        includeUser ? user.publicRecord()
                    : shown(wire::Pointer{.className = std::string(wire::kUserClass), .objectId = user.objectId});
    for (const HighScore& score : scores) {
      rows.push_back(shown(score));
      rows.back()[wireName(&Shown::user)] = player;
    }
  };

  // The asking player comes first: the game restores its own stages from these rows.
  const Wanted wanted = wantedBy(condition);
  std::vector<User> users =
      context.store.allAmong<User>("SELECT * FROM account WHERE objectId IN (?*)", wanted.objectIds);
  for (User& user :
       context.store.allAmong<User>("SELECT * FROM account WHERE facebookId IN (?*)", wanted.facebookIds)) {
    // A player named by both kinds of id would otherwise have every row twice.
    if (std::ranges::count(wanted.objectIds, user.objectId) == 0) users.push_back(std::move(user));
  }
  std::vector<std::string> userIds;
  for (const User& user : users) userIds.push_back(user.objectId);
  std::map<std::string, std::vector<HighScore>, std::less<>> scores;
  for (HighScore& score :
       context.store.allAmong<HighScore>("SELECT * FROM highScore WHERE userId IN (?*) ORDER BY rowid", userIds)) {
    // The key is looked up before push_back moves the row's content away.
    scores[score.userId].push_back(std::move(score));
  }
  for (const User& user : users) {
    // Checked between players only, so nobody's rows are cut short: at 9,990 rows a player with 40
    // still brings the answer to 10,030.
    if (rows.size() >= kEnoughRows) break;
    add(user, scores[user.objectId]);
  }
  // The limit on rows does not apply to the chefs, who are added whenever their facebookId was
  // asked for.
  for (const Chef& chef : context.catalog.chefs()) {
    if (std::ranges::count(wanted.facebookIds, chef.facebookId) == 0) continue;
    add(User::fromChef(chef, context.catalog), scoresOf(chef, context.catalog.stages()));
  }
  return rows;
}

}  // namespace backend
