/*
 * Plays the social service that the game talks to: identities, friends, requests between people,
 * feeds and pictures. identity() registers a person and yields an id and a token, graph() sends a
 * request with that token, and authData() carries both into an account, which links the two sides.
 * Tests move the shared clock now where age or order matters.
 */
#include <fstream>

#include "Wire.h"

namespace backend::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;
using testing::Pair;

class BackendSocial : public Wire {
protected:
  static constexpr const char* kChef = "100000000000003";

  // The kind travels as the request's data. Several recipients may stand in to, separated by
  // commas.
  Answer ask(const Identity& sender, const std::string& to, const std::string& kind) {
    return graph(sender, "me/apprequests", {{"to", to}, {"data", kind}, {"message", "Help!"}});
  }

  Json inbox(const Identity& person) { return graph(person, "me/apprequests").json.at("data"); }
};

TEST_F(BackendSocial, TheSecretAloneIsTheIdentity) {
  const std::string secret(32, 'a');
  EXPECT_THAT(graph({}, "session", {{"secret", secret}}).refusal(), Pair(404, 191));
  EXPECT_EQ(graph({}, "session", {{"secret", "short"}, {"name", "Ann"}}).status, 400);
  EXPECT_EQ(graph({}, "session", {{"secret", secret}, {"name", "  "}}).status, 400);

  // The first call registers the secret, and the second gives no name and must still reach the
  // same person. Outer and doubled spaces go, and what follows the first word becomes the last
  // name.
  const Json first = graph({}, "session", {{"secret", secret}, {"name", " Ann  de Vries "}}).json;
  const Json again = graph({}, "session", {{"secret", secret}}).json;
  EXPECT_EQ(graph({.token = again["access_token"]}, "me").json,
            Json({{"id", first["id"]}, {"name", "Ann de Vries"}, {"first_name", "Ann"}, {"last_name", "de Vries"}}));

  // An equal name under another secret is another person. The 13 friends are the twelve chefs and
  // the first Ann.
  const Identity namesake = identity("Ann de Vries");
  const Json friends = column(graph(namesake, "me/friends").json["data"], "/id");
  EXPECT_EQ(friends.size(), 13);
  EXPECT_THAT(friends, AllOf(Contains(first["id"]), Not(Contains(Json(namesake.id)))));
}

TEST_F(BackendSocial, FriendsAreTheChefsThoseMetAndTheLatestPlayersAndNeverMoreThanAFewHundred) {
  const auto named = [&](const Identity& person) { return column(graph(person, "me/friends").json["data"], "/id"); };
  const Identity ann = identity("Ann");
  const Identity bob = identity("Bob");
  const Identity carol = identity("Carol");
  const Identity dave = identity("Dave");
  ask(bob, ann.id, "requestStamina");
  const Player annPlayer = signUp("ann");
  const Player carolPlayer = signUp("carol");
  update(annPlayer, ann.authData());
  // The invitation comes before the link, which may come any time later.
  call(carolPlayer, "inviteFriends", {{"inviteCode", "ann"}});
  update(carolPlayer, carol.authData());

  // Each newcomer gets a later second, which makes "latest" unambiguous. Of the 200 places the
  // twelve chefs, Bob and Carol take 14, which leaves 186 for a crowd of 250. The first of the
  // crowd is therefore too old, as is Dave, who came before them all.
  std::vector<Identity> crowd;
  for (int player = 0; player < 250; ++player) {
    ++now;
    crowd.push_back(identity("Player " + std::to_string(player)));
  }
  const Json friends = named(ann);
  EXPECT_EQ(friends.size(), 200);
  EXPECT_THAT(friends,
              AllOf(Contains(kChef), Contains(Json(bob.id)), Contains(Json(carol.id)), Contains(Json(crowd.back().id)),
                    Not(Contains(Json(crowd.front().id))), Not(Contains(Json(dave.id))), Not(Contains(Json(ann.id)))));
  EXPECT_THAT(named(bob), Contains(Json(ann.id)));
  EXPECT_THAT(named(carol), Contains(Json(ann.id)));

  // Signing in again makes a player one of the latest.
  ++now;
  // No name is sent, so the secret has to be the one under which identity("Dave") registered him.
  graph({}, "session", {{"secret", std::string(32, 's') + "Dave"}});
  EXPECT_THAT(named(ann), Contains(Json(dave.id)));
}

// Linking the same pair twice succeeds, while a second account for the identity or a second
// identity for the account is refused. Signing up with a linked identity returns its account with
// 200, and with a new one creates an account with 201.
TEST_F(BackendSocial, AnIdentityLinksToOneAccountAndSignsInToIt) {
  const Identity own = identity("Ann");
  const Player ann = signUp("ann", {{"coin", 77}});
  EXPECT_EQ(update(ann, own.authData()).status, 200);
  EXPECT_EQ(update(ann, own.authData()).status, 200);
  EXPECT_THAT(update(signUp("second device"), own.authData()).refusal(), Pair(400, 208));
  EXPECT_THAT(update(ann, identity("Bob").authData()).refusal(), Pair(400, 208));

  const Answer known = rest("POST", "users", own.authData().dump());
  EXPECT_EQ(Json({known.status, known.json["objectId"], known.json["coin"]}), Json({200, ann.id, 77}));
  const Answer fresh = rest("POST", "users", identity("Bob").authData().dump());
  EXPECT_EQ(Json({fresh.status, fresh.json["fridgeCap"]}), Json({201, 9}));
  EXPECT_EQ(rest("GET", "login?password=&username=" + fresh.json["username"].get<std::string>(), "").status, 404);
}

TEST_F(BackendSocial, ForgedBorrowedAndExpiredTokensAreRefused) {
  const Identity expired = identity("Old");
  // Moves the clock by 5,270,400 seconds, which outlasts the token of "Old". Ann and Eve come
  // after the jump, so their tokens are fresh.
  now += 61 * 24 * 60 * 60;
  const Identity ann = identity("Ann");
  const Identity eve = identity("Eve");
  const Player player = signUp("eve");
  // Eve's proof is genuine here, but the account is to be linked to Ann's id, so the two must be
  // compared.
  Json posing = eve.authData();
  posing["facebookId"] = ann.id;

  for (const Json& claim :
       {Identity{ann.id, "forged"}.authData(), Identity{ann.id, eve.token}.authData(), expired.authData(), posing}) {
    EXPECT_THAT(update(player, claim).refusal(), Pair(401, 190)) << claim;
    EXPECT_THAT(rest("POST", "users", claim.dump()).refusal(), Pair(401, 190)) << claim;
  }
  EXPECT_FALSE(recordOf(player).contains("facebookId"));
  EXPECT_THAT(graph(expired, "me/friends").refusal(), Pair(401, 190));
}

TEST_F(BackendSocial, ARequestIsReadAndDeletedByItsRecipientAlone) {
  const Identity ann = identity("Ann");
  const Identity bob = identity("Bob");
  // One unknown recipient refuses the whole request. The single entry in Bob's inbox below shows
  // that he did not get this one.
  EXPECT_EQ(ask(ann, bob.id + ",999", "requestTicket").status, 404);
  ask(ann, bob.id, "requestStamina");

  EXPECT_EQ(inbox(ann), Json::array());
  ASSERT_EQ(inbox(bob).size(), 1);
  const Json request = inbox(bob)[0];
  EXPECT_EQ(request["from"], Json({{"id", ann.id}, {"name", "Ann"}}));
  EXPECT_EQ(request["data"], "requestStamina");
  EXPECT_EQ(request["created_time"], "2014-03-07T09:05:02+0000");

  // Ann's attempt is judged by Bob's inbox, which must still hold the request until he sends the
  // same batch himself.
  const Texts batch = {{"batch", Json::array({{{"method", "DELETE"}, {"relative_url", request["id"]}}}).dump()}};
  graph(ann, "", batch);
  EXPECT_EQ(inbox(bob).size(), 1);
  graph(bob, "", batch);
  EXPECT_EQ(inbox(bob), Json::array());
}

TEST_F(BackendSocial, AChefAnswersARequestWithTheMatchingGift) {
  const Identity ann = identity("Ann");
  // The three requests are answered, and the gift "sendStamina" is not. Answers come newest first,
  // an order that time alone cannot give, since the clock stands still.
  for (const char* kind : {"requestStamina", "requestPalpoint", "requestTicket", "sendStamina"}) ask(ann, kChef, kind);
  EXPECT_EQ(column(inbox(ann), "/data"), Json({"sendTicket", "sendPalpoint", "sendStamina"}));
  EXPECT_EQ(inbox(ann)[0]["from"]["id"], kChef);
}

TEST_F(BackendSocial, PostsReachTheirAuthorsFeed) {
  const Identity ann = identity("Ann");
  graph(ann, "me/feed", {{"caption", "My code"}, {"link", "https://example.org/a?b=c"}});
  graph(ann, "me/kitchen:learn", {{"sushi", "page?title=Egg%20Nigiri"}});
  EXPECT_EQ(column(graph(ann, "me/feed").json["data"], "/link"),
            Json::array({"page?title=Egg%20Nigiri", "https://example.org/a?b=c"}));
  EXPECT_EQ(graph(identity("Bob"), "me/feed").json["data"], Json::array());
}

TEST_F(BackendSocial, ServesPicturesByIdAndNoOtherFile) {
  options.pictureFolder = folder;
  restart();
  // The files appear after the restart, so the server has to look for them when asked. The six
  // player pictures are alike because the test leaves open which one Ann gets.
  std::ofstream(folder / "chef_3@2.png") << "chef";
  for (char digit = '1'; digit <= '6'; ++digit)
    std::ofstream(folder / (std::string("player_") + digit + "@2.png")) << "player";

  EXPECT_EQ(graph({}, std::string(kChef) + "/picture?width=200&height=200").body, "chef");
  EXPECT_EQ(graph({}, identity("Ann").id + "/picture").body, "player");
  for (const char* path : {"chef_3/picture", "../picture", "100000000000004/picture"}) {
    EXPECT_EQ(graph({}, path).status, 404) << path;
  }
}

}  // namespace
}  // namespace backend::test
