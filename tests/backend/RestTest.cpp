/*
 * Sends a server the HTTP requests of a game client and compares answers, records and stored data
 * with exact values. The fixture Wire supplies the server, its options and helpers such as
 * signUp(), update() and recordOf(). A changed option takes effect with restart(), which also
 * shows what outlives a server. One group covers accounts and updates, one the content files, and
 * BackendPlay adds its own helpers for scores, leaderboards and helpers on offer.
 */
#include <fstream>
#include <latch>
#include <thread>

#include "Wire.h"

namespace backend::test {
namespace {

using testing::Each;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

using BackendAccounts = Wire;

TEST_F(BackendAccounts, KeepsWhatIsPushedAcrossARestartAndNoSecretInTheClear) {
  options.dataFolder = folder / "data";
  restart();
  const Player ann = signUp("ann", {{"coin", 1000}, {"diamond", 5}});
  const Json egg = sushiPointer("dish000001");
  const Json stock = R"([{"id": "ingredient_3", "q": 30, "inUse": 1}])"_json;
  // Prepares what the next push must deal with: a stock that it has to replace rather than extend,
  // and a dish that is already learned.
  update(ann, {{"ownedIngredient", R"([{"id": "ingredient_9", "q": 1, "inUse": 0}])"_json},
               {"learnedSushi", addUnique({egg, egg})}});
  // From coin 1000 and diamond 5 this gives 1000 + 12.5 = 1012.5 and 5 - 2 = 3. An increment of 0
  // leaves fridgeCap at the 9 that a new account has, and egg is not added a second time while
  // dish000002 is.
  const Answer pushed = update(ann, {{"coin", increment(12.5)},
                                     {"diamond", increment(-2)},
                                     {"userXp", increment(300)},
                                     {"fridgeCap", increment(0)},
                                     {"learnedSushi", addUnique({egg, sushiPointer("dish000002")})},
                                     {"ownedIngredient", stock},
                                     {"currentVersion", 7}});
  // An exact date can be expected because the server goes by the fixture's clock, which stands
  // still until a test moves it.
  EXPECT_EQ(pushed.date, "Fri, 07 Mar 2014 09:05:02 GMT");

  restart();
  const Json record = recordOf(ann);
  EXPECT_EQ(Json({record["coin"], record["diamond"], record["userXp"], record["fridgeCap"], record["currentCode"]}),
            Json({1012.5, 3, 300, 9, 7}));
  EXPECT_EQ(column(record["learnedSushi"], "/objectId"), R"(["dish000001", "dish000002"])"_json);
  EXPECT_EQ(record["ownedIngredient"], stock);
  EXPECT_THAT(record.dump(), Not(HasSubstr("scrypt")));

  EXPECT_THAT(stored(), AllOf(HasSubstr("scrypt$"), Not(HasSubstr("of ann")), Not(HasSubstr(ann.session))));
}

// The eight odd copies share the id "first" and the eight even ones "second", so these ids add 5
// coins each however often they arrive. Sixteen ids of the copies' own add 1 each: 5 + 5 + 16 =
// 26.
TEST_F(BackendAccounts, AppliesAnUpdateOncePerIdHoweverManyCopiesRace) {
  const Player ann = signUp("ann");
  EXPECT_EQ(update(ann, {{"coin", "plenty"}}, "first").status, 400);  // A refusal does not use the id up.
  {
    std::vector<std::jthread> clients;
    for (int copy = 0; copy < 16; ++copy) {
      clients.emplace_back([&, copy] {
        EXPECT_EQ(update(ann, {{"coin", increment(5)}}, copy % 2 ? "first" : "second").status, 200);
        // Refused among others that are kept, it still does not use its id up.
        const std::string own = "own" + std::to_string(copy);
        // The coin increment is valid by itself, but the bad diamond refuses the whole update. If
        // the coin were kept all the same, the total would be 42.
        EXPECT_EQ(update(ann, {{"coin", increment(1)}, {"diamond", "many"}}, own).status, 400);
        EXPECT_EQ(update(ann, {{"coin", increment(1)}}, own).status, 200);
      });
    }
  }
  EXPECT_EQ(recordOf(ann)["coin"], 26);

  const Player bob = signUp("bob");
  // Ids count per account: Ann has used "first", yet Bob's update under it is applied.
  update(bob, {{"coin", increment(5)}}, "first");
  EXPECT_EQ(recordOf(bob)["coin"], 5);
}

// The requests are sent while the table is being built, in its order, and the loop checks the
// answers afterwards. The last line then shows that no refused request left a part of itself in
// Ann's record.
TEST_F(BackendAccounts, RefusesWrongRequestsAndChangesNothing) {
  const Player ann = signUp("ann", {{"coin", 10}});
  const Player bob = signUp("bob");
  const Json before = recordOf(ann);
  const std::string own = "users/" + ann.id;
  const Texts session = {{"X-Parse-Session-Token", ann.session}};
  // Puts a valid coin next to the field under test, so an update applied in part would turn coin
  // from 10 into 99.
  const auto alongside = [&](const char* field, Json value) { return update(ann, {{"coin", 99}, {field, value}}); };

  // Some rows test a limit. The level 3e9 is more than a signed 32-bit integer holds
  // (2,147,483,647). The deep body opens 200,000 brackets, which has to end in an error and not in
  // an exhausted stack. The large body is valid JSON followed by 2 << 20 = 2,097,152 spaces, so
  // its size alone refuses it.
  const std::tuple<const char*, Answer, int, int> cases[] = {
      {"taken name", rest("POST", "users", R"({"username": "ann", "password": "x"})"), 400, 202},
      {"no password", rest("POST", "users", R"({"username": "eve"})"), 400, 111},
      {"wrong password", rest("GET", "login?username=ann&password=x", ""), 404, 101},
      {"unknown user", rest("GET", "login?username=eve&password=x", ""), 404, 101},
      {"wrong key", rest("POST", "functions/levelData", "{}", {{"X-Parse-REST-API-Key", "x"}}), 401, 119},
      {"wrong app", rest("POST", "functions/levelData", "{}", {{"X-Parse-Application-Id", "x"}}), 401, 119},
      {"no session", rest("PUT", own, R"({"coin": 99})"), 401, 209},
      {"forged session", update({.id = ann.id, .session = "forged"}, {{"coin", 99}}), 401, 209},
      {"another's session", update({.id = ann.id, .session = bob.session}, {{"coin", 99}}), 403, 206},
      {"objectId", alongside("objectId", "mine"), 400, 105},
      {"inviteFriends", alongside("inviteFriends", {1, 2}), 400, 105},
      {"unproven identity", alongside("facebookId", "100000000000001"), 400, 105},
      {"wrong type", alongside("diamond", "many"), 400, 111},
      {"wrong entry", alongside("sushiLevel", {1, 2}), 400, 111},
      {"unreadable level", alongside("sushiLevel", R"([{"objectId":"a","level":3e9}])"_json), 400, 111},
      {"wrong operator", alongside("ownedDeco", increment(1)), 400, 111},
      {"overflow", alongside("diamond", increment(1e308)), 400, 111},
      {"cut short", rest("PUT", own, R"({"coin": 99)", session), 400, 107},
      {"too deep",
       rest("PUT", own, R"({"coin":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}", session), 400,
       107},
      {"too large", rest("PUT", own, R"({"coin": 99})" + std::string(2 << 20, ' '), session), 413, 116},
      {"unknown function", call(ann, "reset", Json::object()), 404, 108},
      {"private class", query("_User", {{"limit", "5"}}), 404, 108},
      {"unknown method", rest("DELETE", own, "", session), 404, 108},
      {"outside", send("GET", "/backend.db", "", {}), 404, 108},
  };
  for (const auto& [what, answer, status, code] : cases) {
    EXPECT_THAT(answer.refusal(), Pair(status, code)) << what;
    EXPECT_TRUE(answer.json.contains("error") && !answer.date.empty()) << what;
  }
  EXPECT_EQ(recordOf(ann), before);
}

// The hook runs at a password hash, so the test can count hashes and hold one. Equal counts mean
// that the work behind a refusal does not tell whether a name exists.
TEST_F(BackendAccounts, ChecksAPasswordOutsideTheLockAndAsDearlyForANameThatHasNone) {
  std::atomic<int> hashes = 0;
  std::latch* held = nullptr;
  std::latch release(1);
  options.hashing = [&] {
    ++hashes;
    if (held) {
      held->count_down();
      release.wait();
    }
  };
  restart();
  const Player ann = signUp("ann");
  const std::string linked = rest("POST", "users", identity("bob").authData().dump()).json.at("username");
  const auto wrongLogIn = [&](const std::string& name) { return rest("GET", "login?password=x&username=" + name, ""); };

  // A wrong password, an unknown name and an account without a password each cost one hash.
  for (const std::string& name : {ann.name, std::string("eve"), linked}) {
    const int before = hashes;
    EXPECT_THAT(wrongLogIn(name).refusal(), Pair(404, 101)) << name;
    EXPECT_EQ(hashes - before, 1) << name;
  }

  std::latch entered(1);
  held = &entered;
  std::jthread signingIn([&] { EXPECT_THAT(wrongLogIn(ann.name).refusal(), Pair(404, 101)); });
  entered.wait();
  // After entered.wait() the hook has finished reading held, so it can be reset. A later hash then
  // passes instead of counting the latch below zero.
  held = nullptr;
  // Both requests must be answered while the hash still waits. If it held a lock that they need,
  // they could not be, as release comes after them.
  EXPECT_EQ(update(ann, {{"coin", increment(5)}}).status, 200);
  EXPECT_EQ(query("Announcement", {{"limit", "200"}}).status, 200);
  release.count_down();
}

// A code is the inviter's username. After Bob has entered Ann's, the repeat, the reverse pair, a
// player's own code and an unknown name are refused.
TEST_F(BackendAccounts, RecordsAnInvitationOnceAndForBoth) {
  const Player ann = signUp("ann");
  const Player bob = signUp("bob");
  const auto enter = [&](const Player& player, const char* code) {
    return call(player, "inviteFriends", {{"inviteCode", code}}).status;
  };
  EXPECT_EQ(enter(bob, "ann"), 200);
  EXPECT_THAT((std::array{enter(bob, "ann"), enter(ann, "bob"), enter(ann, "ann"), enter(ann, "eve")}), Each(400));
  EXPECT_EQ(recordOf(ann)["inviteFriends"], Json::array({bob.id}));
  EXPECT_EQ(recordOf(bob)["inviteFriends"], Json::array({ann.id}));
}

using BackendContent = Wire;

TEST_F(BackendContent, ServesTheEditionsOwnFilesAndNamesABrokenOne) {
  const auto served = [&] {
    return std::pair(call({}, "levelData", {{"isForced", false}}).json["result"],
                     query("Announcement", {{"limit", "200"}}).json["results"]);
  };
  const auto file = [&](const char* name) {
    return Json::parse(std::ifstream(options.contentFolder / "gamedata" / name));
  };
  EXPECT_EQ(served().first["location"], file("location.json"));
  EXPECT_EQ(served().second, file("announcement.json"));

  options.edition = "japan";
  restart();
  EXPECT_EQ(served().first["location"], file("location_japan.json"));
  EXPECT_EQ(served().first["sushi"], file("sushi.json"));
  EXPECT_EQ(served().second, file("announcement_japan.json"));

  // The damage is done to a copy, so the folder used until now stays whole. The temporary stream
  // below closes at the end of its statement, which puts the cut-off JSON on disk before restart()
  // reads it.
  copy(options.contentFolder / "gamedata", folder / "gamedata");
  std::ofstream(folder / "gamedata/iap.json") << "[{";
  options.contentFolder = folder;
  EXPECT_THAT([&] { restart(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("iap.json")));
}

class BackendPlay : public Wire {
protected:
  static Json result(const char* regionId, int newXp, bool beatBoss) {
    return {{"regionId", regionId}, {"newXp", newXp}, {"beatBoss", beatBoss}};
  }

  Answer submit(const Player& player, std::vector<Json> results) {
    return call(player, "submitHighScore", {{"stageResults", results}});
  }

  // Asks for the scores of users whose facebookId is in friends or whose objectId is the player's
  // own. The condition travels as JSON text in one parameter, and with no friends the player's own
  // rows remain.
  Json leaderboard(const Player& player, const std::vector<std::string>& friends) {
    const Json where = {{"$or", {{{"facebookId", {{"$in", friends}}}}, {{"objectId", player.id}}}}};
    const Json condition = {{"user", {{"$inQuery", {{"className", "_User"}, {"where", where}}}}}};
    return query("HighScore", {{"where", condition.dump()}, {"include", "user"}}).json.at("results");
  }

  Json helpers(const Player& player, const Json& friends, const Json& ignored = Json::array()) {
    return call(player, "getHelpers",
                {{"facebookList", friends}, {"ignoreList", ignored}, {"minXp", 7000}, {"maxXp", 1'512'000}})
        .json.at("result");
  }

  /// A player with an identity, one dish and private details.
  std::pair<Player, std::string> linkedPlayer(const std::string& name) {
    // The word "private" is planted here so that tests can search a whole answer for it.
    const Player player = signUp(name, {{"deviceId", "private"}, {"email", "private"}, {"lastName", name}});
    const Identity own = identity(name);
    update(player, own.authData());
    update(player, {{"learnedSushi", addUnique({sushiPointer("dish000001"), sushiPointer("withdrawn")})}});
    return {player, own.id};
  }
};

// region_1_1 keeps its 500 and the beaten boss after a worse 300 without it, and region_1_2 rises
// from 100 to 700 and gains the boss. The refused 900 leaves no trace, although it is valid and
// only "moon" is not.
TEST_F(BackendPlay, KeepsTheBestScoreAndABeatenBoss) {
  const Player ann = signUp("ann");
  submit(ann, {result("region_1_1", 500, true), result("region_1_2", 100, false), result("region_2", 1, true)});
  submit(ann, {result("region_1_1", 300, false), result("region_1_2", 700, true)});
  EXPECT_EQ(submit(ann, {result("region_1_1", 900, true), result("moon", 1, true)}).status, 400);
  EXPECT_EQ(submit({}, {result("region_1_1", 900, true)}).status, 401);

  const Json rows = leaderboard(ann, {});
  EXPECT_EQ(column(rows, "/totalXp"), Json({500, 700, 1}));
  EXPECT_EQ(column(rows, "/beatBoss"), Json({true, true, true}));
}

TEST_F(BackendPlay, LeaderboardsShowTheNamedFriendsAndNothingPrivate) {
  const auto [bob, bobId] = linkedPlayer("bob");
  const auto [eve, eveId] = linkedPlayer("eve");
  const auto [ann, annId] = linkedPlayer("ann");
  for (const Player& player : {bob, eve, ann}) submit(player, {result("region_1_1", 500, true)});

  // The real ids come after 5000 others, so a list cut short would lose Bob. Ann matches by
  // facebookId and by objectId but must get one row.
  std::vector<std::string> friends(5000, "999999999999999");
  friends.insert(friends.end(), {bobId, annId});
  const Json rows = leaderboard(ann, friends);
  EXPECT_EQ(column(rows, "/user/objectId"), Json::array({ann.id, bob.id}));
  // Comparing the whole object makes any further field fail the test. userXp is 0 although 500 was
  // submitted, as a stage's score does not add to it.
  EXPECT_EQ(rows[1]["user"], Json({{"objectId", bob.id}, {"facebookId", bobId}, {"lastName", "bob"}, {"userXp", 0}}));

  const Json chefRows = leaderboard(signUp("new"), {"100000000000001"});
  ASSERT_GT(chefRows.size(), 1);
  EXPECT_EQ(chefRows[0]["regionId"], "region_1_1");
  EXPECT_GE(chefRows[0]["totalXp"], call({}, "levelData", Json::object()).json["result"]["location"][2]["target"]);
}

// facebookList carries picture names here. Three chefs fill places 0 to 2 and the five built-in
// helpers follow in the order asked for, so place 3 shows builtIn[0] and place 7 builtIn[4].
TEST_F(BackendPlay, ALonePlayerIsOfferedChefsOfTheirOwnLevelAndTheBuiltInHelpers) {
  const Json builtIn = {"rice_ebiten_seaweed", "rice_seaweed_crabpaste", "seaweed_rice_smallsalmonegg", "rice_aoyagi",
                        "rice_baigai"};
  const Json offered = helpers(signUp("ann"), builtIn);
  ASSERT_EQ(offered.size(), 8);
  for (int place = 0; place < 3; ++place) {
    EXPECT_FALSE(offered[place].contains("fakeHelper"));
    EXPECT_LE(offered[place]["userXp"], 1'512'000);
  }
  for (int place = 3; place < 8; ++place) {
    EXPECT_EQ(offered[place]["fakeHelper"], true);
    EXPECT_EQ(offered[place]["learnedSushi"][0]["imgName"], builtIn[place - 3]);
  }
  const Json ignored = column(offered, "/facebookId");
  EXPECT_THAT(column(helpers({}, builtIn, ignored), "/facebookId"), Each(Not(testing::AnyOfArray(ignored))));
}

TEST_F(BackendPlay, FriendsAreOfferedFirstWithTheirDishesAndEveryChefHasThree) {
  const auto [ann, annId] = linkedPlayer("ann");
  const auto [bob, bobId] = linkedPlayer("bob");
  const Json everyone = column(graph(identity("eve"), "me/friends").json["data"], "/id");

  // The list names Ann herself, who must be left out, and Bob, who must come before the chefs. His
  // dish "withdrawn" is dropped from the offer.
  const Json offered = helpers(ann, everyone);
  EXPECT_EQ(offered[0]["objectId"], bob.id);
  EXPECT_EQ(column(offered[0]["learnedSushi"], "/imgName"), Json::array({"rice_egg_seaweed"}));
  EXPECT_THAT(offered.dump(), AllOf(Not(HasSubstr("private")), Not(HasSubstr(ann.id))));

  // With Bob ignored and Ann left out as the one who asks, the twelve chefs remain.
  const Json chefs = helpers(ann, everyone, Json::array({bobId}));
  EXPECT_EQ(chefs.size(), 12);
  for (const Json& chef : chefs) EXPECT_EQ(chef["learnedSushi"].size(), 3) << chef["lastName"];
}

}  // namespace
}  // namespace backend::test
