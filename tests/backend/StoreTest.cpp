/*
 * Tests the database layer from both sides: through a server's requests and through a Store opened
 * next to it on the same options. The hook onStatement sees the SQL, which lets a test collect
 * statements or stop a write midway. Latches and promises then fix the order in which threads
 * meet, so that races come out the same in each run. Some tests need SQLite and others PostgreSQL,
 * and they skip themselves elsewhere.
 */
#include <fmt/format.h>

#include <condition_variable>
#include <deque>
#include <future>
#include <latch>
#include <mutex>
#include <set>
#include <thread>

#include "Wire.h"
#include "backend/SharedCommits.h"
#include "backend/Store.h"
#include "backend/base/Secrets.h"

namespace backend::test {
namespace {

using testing::IsEmpty;
using testing::Pair;

using BackendStore = Wire;

// Makes the calls of the game once while the hook gathers their SQL, then asks the store which of
// the statements would scan a whole table. A new kind of request has to be added here for its
// queries to be covered.
TEST_F(BackendStore, EveryQueryOfTheGamesCallsFindsItsRowsThroughAnIndex) {
  std::mutex mutex;
  std::set<std::string> statements;
  options.onStatement = [&](const std::string& sql) {
    // Requests may run on several threads of the server, so the set needs a lock.
    const std::scoped_lock lock(mutex);
    statements.insert(sql);
  };
  restart();

  const Identity annIdentity = identity("Ann");
  const Identity bob = identity("Bob");
  const Player ann = signUp("ann");
  const Player carol = signUp("carol");
  update(ann, annIdentity.authData());
  update(ann, {{"coin", increment(5)}, {"userXp", 300}}, "push");
  recordOf(ann);
  call(carol, "inviteFriends", {{"inviteCode", "ann"}});
  call(ann, "levelData", {{"isForced", true}});
  call(ann, "submitHighScore", {{"stageResults", {{{"regionId", "region_1_1"}, {"newXp", 50}, {"beatBoss", true}}}}});
  const Json friends = column(graph(annIdentity, "me/friends").json["data"], "/id");
  const Json where = {{"$or", {{{"facebookId", {{"$in", friends}}}}, {{"objectId", ann.id}}}}};
  query("HighScore", {{"where", Json{{"user", {{"$inQuery", {{"className", "_User"}, {"where", where}}}}}}.dump()},
                      {"include", "user"}});
  call(ann, "getHelpers", {{"facebookList", friends}, {"ignoreList", Json::array()}, {"minXp", 0}, {"maxXp", 7000}});
  graph(annIdentity, "me");
  graph(annIdentity, "me/apprequests", {{"to", bob.id}, {"data", "requestStamina"}, {"message", "Help!"}});
  const Json received = graph(bob, "me/apprequests").json["data"];
  graph(bob, "", {{"batch", Json::array({{{"method", "DELETE"}, {"relative_url", received[0]["id"]}}}).dump()}});
  graph(annIdentity, "me/feed", {{"caption", "My code"}, {"link", "https://example.org"}});
  graph(annIdentity, "me/feed");

  // Without a minimum the loop would pass on an empty set, for example if the hook were not in
  // place.
  ASSERT_GT(statements.size(), 20);
  const auto store = Store::open(options);
  for (const std::string& sql : statements) EXPECT_THAT(store->fullScans(sql), IsEmpty()) << sql;
}

TEST_F(BackendStore, AReadWaitsForNoWriteAndSeesOnlyWhatIsCommitted) {
  std::atomic<bool> holding = false;
  std::latch held(1);
  std::promise<void> read;
  std::atomic<bool> gaveUp = false;
  options.onStatement = [&](const std::string& sql) {
    // The text is tested first, so other statements leave the flag alone. The exchange then stops
    // just one update, which also matters because get_future() may be called once per promise.
    if (!sql.starts_with("UPDATE account SET") || !holding.exchange(false)) return;
    held.count_down();
    // Should the read wait for this write, the write goes on within the client's patience, so that the test fails.
    gaveUp = read.get_future().wait_for(std::chrono::seconds(3)) != std::future_status::ready;
  };
  restart();
  const Player ann = signUp("ann");
  call(ann, "submitHighScore", {{"stageResults", {{{"regionId", "region_1_1"}, {"newXp", 50}, {"beatBoss", true}}}}});
  const Json where = {{"user", {{"$inQuery", {{"className", "_User"}, {"where", {{"objectId", ann.id}}}}}}}};
  const auto shownExperience = [&] {
    const Answer answer = query("HighScore", {{"where", where.dump()}, {"include", "user"}});
    EXPECT_EQ(answer.status, 200);
    return answer.json["results"][0]["user"]["userXp"];
  };

  holding = true;
  // The push stops inside its transaction. The read made meanwhile must succeed and show the old
  // 0, and after the join the same read shows 300.
  std::jthread push([&] { EXPECT_EQ(update(ann, {{"userXp", 300}}).status, 200); });
  held.wait();
  EXPECT_EQ(shownExperience(), 0);
  read.set_value();
  push.join();
  EXPECT_FALSE(gaveUp);
  EXPECT_EQ(shownExperience(), 300);
}

TEST_F(BackendStore, APairOfPlayersIsInvitedOnceWhoeverEnteredTheOthersCode) {
  const Player ann = signUp("ann");
  const Player bob = signUp("bob");
  ASSERT_EQ(call(bob, "inviteFriends", {{"inviteCode", "ann"}}).status, 200);
  // What a second server would write that checked for the pair before this invitation was committed.
  const auto store = Store::open(options);
  // Goes past the server's own check and writes the stored pair the other way round, with Bob as
  // inviter. The database itself has to refuse it.
  EXPECT_ANY_THROW(store->run("INSERT INTO invitation (inviter, invited) VALUES (?, ?)", bob.id, ann.id));
  EXPECT_EQ(recordOf(ann)["inviteFriends"], Json::array({bob.id}));
}

TEST_F(BackendStore, AWriteThatFailsAmongOthersThatShareItsCommitFailsAloneAndTheOthersAreKept) {
  const auto store = Store::open(options);
  store->transaction([&] { store->run("INSERT INTO appliedUpdate (owner, requestId) VALUES ('ann', 'taken')"); });
  std::mutex mutex;
  std::condition_variable changed;
  std::size_t waiting = 0;
  // Reports how many writes wait, so that the test can act on that number instead of sleeping.
  SharedCommits commits(*store, [&](std::size_t count) {
    const std::scoped_lock lock(mutex);
    waiting = count;
    changed.notify_all();
  });
  const struct {
    const char* failure;
    const char* sql;
  } cases[] = {
      {"a key that is taken", "INSERT INTO appliedUpdate (owner, requestId) VALUES ('ann', 'taken')"},
      {"a value that is missing", "INSERT INTO appliedUpdate (owner, requestId) VALUES ('ann', NULL)"},
  };
  for (const auto& [failure, sql] : cases) {
    SCOPED_TRACE(failure);
    // Others hold every transaction, so that the three writes wait together, and the first to go takes them all.
    std::latch release(1);
    // A latch can be neither copied nor moved. A deque adds elements at its end without moving the
    // others, so references to them stay valid.
    std::deque<std::latch> holding;
    std::vector<std::jthread> holders;
    for (std::size_t holder = 0; holder < store->writers(); ++holder) {
      std::latch& held = holding.emplace_back(1);
      holders.emplace_back([&] { commits.run([&] { held.count_down(), release.wait(); }); });
      // Waits until this holder is inside its transaction before the next one starts, so two
      // holders cannot end up sharing one and leave a writer free.
      held.wait();
    }
    // The texts differ between the two cases, so the second round does not meet keys of the first.
    // They go into the SQL as they are and must not contain an apostrophe.
    const std::string kept[] = {fmt::format("first {}", failure), fmt::format("third {}", failure)};
    struct Write {
      std::string sql;
      std::thread::id ranOn;
      bool failed = false;
    } writes[] = {{fmt::format("INSERT INTO appliedUpdate (owner, requestId) VALUES ('ann', '{}')", kept[0])},
                  {sql},
                  {fmt::format("INSERT INTO appliedUpdate (owner, requestId) VALUES ('ann', '{}')", kept[1])}};
    {
      std::vector<std::jthread> writers;
      for (Write& write : writes) {
        writers.emplace_back([&] {
          try {
            commits.run([&] {
              write.ranOn = std::this_thread::get_id();
              store->run(write.sql);
            });
          } catch (const std::exception&) {
            write.failed = true;
          }
        });
      }
      // Declared after writers, the lock is destroyed before them. The mutex is therefore free
      // while the threads are joined, and the callback that needs it cannot block them.
      std::unique_lock lock(mutex);
      changed.wait(lock, [&] { return waiting == std::size(writes); });
      release.count_down();
    }
    holders.clear();
    // A transaction runs on one thread, so three equal thread ids show that the writes did share
    // it. Otherwise the next check would prove nothing about shared commits.
    EXPECT_TRUE(writes[0].ranOn == writes[1].ranOn && writes[1].ranOn == writes[2].ranOn) << "not in one transaction";
    EXPECT_EQ(std::vector({writes[0].failed, writes[1].failed, writes[2].failed}), std::vector({false, true, false}));
    std::vector<std::string> found;
    store->read([&] {
      for (const std::string& id : kept) {
        std::ranges::move(
            store->all<std::string>("SELECT requestId FROM appliedUpdate WHERE owner = 'ann' AND requestId = ?", id),
            std::back_inserter(found));
      }
    });
    // Looks at the database too, as a write that reported success might still have been lost with
    // the failed one.
    EXPECT_THAT(found, testing::ElementsAreArray(kept));
  }
}

// None of the 20,000 inserts returns a row, so nothing is read back on the way. The count in a
// separate read shows that they were all sent and committed.
TEST_F(BackendStore, ALongRunOfWritesWithoutRowsInOneTransactionIsCommittedWhole) {
  const auto store = Store::open(options);
  constexpr int kWrites = 20'000;
  store->transaction([&] {
    for (int write = 0; write < kWrites; ++write) {
      store->run("INSERT INTO appliedUpdate (owner, requestId) VALUES ('ann', ?)", std::to_string(write));
    }
  });
  std::vector<std::int64_t> counted;
  store->read([&] { counted = store->all<std::int64_t>("SELECT count(*) FROM appliedUpdate WHERE owner = 'ann'"); });
  EXPECT_EQ(counted, std::vector<std::int64_t>{kWrites});
}

TEST_F(BackendStore, AnOlderServersDatabaseIsBroughtUpToDateWithAllItKept) {
  if (onPostgresql()) GTEST_SKIP() << "older servers kept their database in SQLite alone";
  options.dataFolder = folder / "old";
  std::filesystem::create_directories(options.dataFolder);
  {
    // The inner block closes this connection before restart() opens the same file and brings it up
    // to date.
    sqlite::Database old(options.dataFolder / "backend.db");
    const char* accounts =
        "CREATE TABLE user (objectId TEXT PRIMARY KEY, username TEXT NOT NULL UNIQUE, passwordHash TEXT,"
        " facebookId TEXT UNIQUE, createdAt INTEGER NOT NULL, fields TEXT NOT NULL)";
    for (const char* statement : {
             accounts,
             "CREATE TABLE identity (id TEXT PRIMARY KEY, secretDigest TEXT NOT NULL UNIQUE, name TEXT NOT NULL)",
             "CREATE TABLE session (tokenDigest TEXT PRIMARY KEY, owner TEXT NOT NULL)",
             "CREATE TABLE invitation (inviter TEXT NOT NULL, invited TEXT NOT NULL, PRIMARY KEY (inviter, invited))",
             // The same pair twice, as both players entered the other's code.
             "INSERT INTO invitation VALUES ('oldplayer1', 'oldplayer2'), ('oldplayer2', 'oldplayer1')",
         }) {
      ASSERT_TRUE(old.run({statement}));
    }
    const Json fields = {{"coin", 40}, {"userXp", 5000}, {"learnedSushi", {sushiPointer("dish000001")}}};
    // The hash that an older server made of "secret", with the cost that servers take.
    const char* hash =
        "scrypt$14$c1648ae42264ebb6ba938be70c9a9a28030cd4e3a0cacc251935d62432f75554$"
        "220b85ac3e8e2c5fe98f895e99113cf2775c41238c9b8026cd25e76f77be4a3d";
    ASSERT_TRUE(
        old.run({"INSERT INTO user VALUES ('oldplayer1', 'old', ?, '100000000000777', 1, ?)", {hash, fields.dump()}}));
    ASSERT_TRUE(old.run({"INSERT INTO identity VALUES ('100000000000777', 'digest', 'Old Timer')"}));
  }
  restart();

  EXPECT_THAT(rest("GET", "login?username=old&password=secreT", "").refusal(), testing::Pair(404, 101));
  // The kept hash still accepts its password, the fields are carried over, and the pair that was
  // stored in both directions counts as one friend.
  const Answer login = rest("GET", "login?username=old&password=secret", "");
  EXPECT_EQ(Json({login.status, login.json["coin"], login.json["inviteFriends"]}),
            Json({200, 40, Json::array({"oldplayer2"})}));
  // The list of friends is empty, so the old player can be found by experience alone: 5000 lies
  // between 4000 and 6000.
  const Json offered =
      call(signUp("new"), "getHelpers",
           {{"facebookList", Json::array()}, {"ignoreList", Json::array()}, {"minXp", 4000}, {"maxXp", 6000}})
          .json["result"];
  EXPECT_THAT(column(offered, "/objectId"), testing::Contains("oldplayer1"));
  // The second start meets a database that is already up to date and must leave it working.
  restart();
  EXPECT_EQ(rest("GET", "login?username=old&password=secret", "").status, 200);
}

TEST_F(BackendStore, ServersThatShareADatabaseServeTheSamePlayersAsOne) {
  if (!onPostgresql()) GTEST_SKIP() << "one SQLite file serves one server";
  const Server second(options);
  const Player ann = signUp("ann");
  EXPECT_THAT(rest("POST", "users", R"({"username": "ann", "password": "x"})", {}, &second).refusal(), Pair(400, 202));
  {
    std::vector<std::jthread> clients;
    for (int copy = 0; copy < 16; ++copy) {
      // Odd copies go to the second server and even ones to the fixture's own. The id "same"
      // counts once across both, which gives coin 1, while the sixteen separate ids give diamond
      // 16.
      const Server* to = copy % 2 ? &second : nullptr;
      clients.emplace_back([&, copy, to] {
        EXPECT_EQ(update(ann, {{"coin", increment(1)}}, "same", to).status, 200);
        EXPECT_EQ(update(ann, {{"diamond", increment(1)}}, "own " + std::to_string(copy), to).status, 200);
      });
    }
  }
  const Json record = recordOf(ann);
  EXPECT_EQ(Json({record["coin"], record["diamond"]}), Json({1, 16}));
}

TEST_F(BackendStore, TwoServersThatRecordTheSameInvitationAtOnceKeepItOnceAndTheOneThatCollidedCountsIt) {
  if (!onPostgresql()) GTEST_SKIP() << "one SQLite file serves one server";
  const Server second(options);
  std::atomic<bool> holding = true;
  std::latch held(1);
  std::promise<void> recorded;
  // Stops the first insert of an invitation, which is Bob's, and lets later ones pass. Ann's
  // insert on the other server therefore goes through while his waits.
  options.onStatement = [&](const std::string& sql) {
    if (!sql.starts_with("INSERT INTO invitation") || !holding.exchange(false)) return;
    held.count_down();
    recorded.get_future().wait();
  };
  restart();
  const Player ann = signUp("ann");
  const Player bob = signUp("bob");

  // Bob's server has found no invitation between them, and is about to record his.
  int bobs = 0;
  std::jthread entering([&] { bobs = call(bob, "inviteFriends", {{"inviteCode", "ann"}}).status; });
  held.wait();
  // Uses rest() because it can be told which server to ask. The call must finish before recorded
  // is set, or the two inserts would not collide in a known order.
  const int anns = rest("POST", "functions/inviteFriends", Json{{"inviteCode", "bob"}}.dump(),
                        {{"X-Parse-Session-Token", ann.session}}, &second)
                       .status;
  recorded.set_value();
  entering.join();
  // Bob's insert meets the committed pair and is answered with 400, just as if his server had
  // found it beforehand. The collision is counted where it happened and not on the server that
  // wrote first.
  EXPECT_EQ(std::pair(anns, bobs), std::pair(200, 400));
  EXPECT_EQ(recordOf(ann)["inviteFriends"], Json::array({bob.id}));
  EXPECT_EQ(server->collisions(), 1U);
  EXPECT_EQ(second.collisions(), 0U);
}

}  // namespace
}  // namespace backend::test
