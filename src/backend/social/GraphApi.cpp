/*
 * Answers the social paths, settling first those that need no token, the pictures and the sign-in,
 * and then finding the person whose token came with the request. From there get and post choose by
 * path and act for that person alone, through people_ and requests_, while the feed's posts are
 * stored and read here. A path that matches nothing ends in the same refusal for either method.
 */
#include "backend/social/GraphApi.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "backend/base/Input.h"

namespace backend {
namespace {

constexpr int kPlayerPictures = 6;
constexpr int kPostsKept = 100;
constexpr std::string_view kBearer = "Bearer ";

using fields::wireName;

/// A post on a person's own feed.
struct Post {
  /// Numbered by the store.
  std::string id;
  std::string owner;
  /// "link", or "learn" for the story of a new recipe.
  std::string type;
  std::string caption;
  std::string link;
  std::int64_t createdAt = 0;

  static constexpr auto fieldList() {
    using namespace fields;
    using part::kInserted;
    return std::tuple{storedAndSent(&Post::id, "id"),
                      stored(&Post::owner, "owner", kInserted),
                      storedAndSent(&Post::type, "type", kInserted),
                      fields::Field(&Post::caption, "caption", wireName(&wire::PostForm::caption), kInserted),
                      fields::Field(&Post::link, "link", wireName(&wire::PostForm::link), kInserted),
                      fields::Field(&Post::createdAt, "createdAt", "created_time", kInserted | show::kGraphDate)};
  }
};

// The prefix is matched exactly, with its space and capital letter. Any other header gives an
// empty token, which is left to ownerOfToken to judge.
std::string tokenOf(const Request& request) {
  const std::string header = request.headers["authorization"];
  return header.starts_with(kBearer) ? header.substr(kBearer.size()) : "";
}

}  // namespace

Response GraphApi::answer(const std::string& path, const Request& request) {
  const bool reading = request.method == "GET";
  if (!reading && request.method != "POST") throw Refusal::unknownPath();
  // "42/picture" asks for the picture of 42. This stands before the token check because pictures
  // are given without one.
  if (reading && path.ends_with("/picture")) return picture(path.substr(0, path.rfind('/')));

  const Parameters form = Parameters::fromForm(request.body);
  // Must come before ownerOfToken, since whoever signs in has no token yet.
  if (!reading && path == "session") {
    return Response::json(people_.logIn(form[wireName(&wire::SignIn::secret)], form[wireName(&wire::SignIn::name)]));
  }

  // Throws when no person matches, so a bad token is reported before an unknown path is.
  const Person me = people_.ownerOfToken(tokenOf(request));
  return Response::json(reading ? get(me, path) : post(me, path, form));
}

Json GraphApi::get(const Person& me, const std::string& path) {
  // The profile goes out bare, while the lists below are wrapped under kData.
  if (path == "me") return shown(me.profile());
  Json data = Json::array();
  if (path == "me/friends") {
    for (const Person& person : people_.friendsOf(me)) data.push_back(shown(person.profile()));
  } else if (path == "me/apprequests") {
    data = requests_.receivedBy(me);
  } else if (path == "me/feed") {
    for (const Post& post : context_.store.all<Post>("SELECT * FROM post WHERE owner = ? ORDER BY id DESC", me.id)) {
      data.push_back(shown(post));
    }
  } else {
    throw Refusal::unknownPath();
  }
  return {{wire::kData, std::move(data)}};
}

Json GraphApi::post(const Person& me, const std::string& path, const Parameters& form) {
  if (path.empty()) return requests_.deleteBatch(me, parseJson(form[wire::kBatch]));
  if (path == "me/apprequests") return requests_.send(me, form);
  if (path == "me/feed") {
    return publish(me, "link", textOf(form, wireName(&wire::PostForm::caption)),
                   textOf(form, wireName(&wire::PostForm::link)));
  }
  // Whatever stands between "me/" and ":learn" is accepted and not kept. The sushi is stored as
  // the post's link, with an empty caption.
  if (path.starts_with("me/") && path.ends_with(":learn")) {
    return publish(me, "learn", "", textOf(form, wireName(&wire::LearnedStory::sushi)));
  }
  throw Refusal::unknownPath();
}

Json GraphApi::publish(const Person& me, const char* type, const std::string& caption, const std::string& link) {
  const Post post{.owner = me.id, .type = type, .caption = caption, .link = link, .createdAt = context_.options.now()};
  const auto id = context_.store.firstOf<std::string>(insertion("post", post, "RETURNING id"));
  // The new post has the highest id, so trimming to the newest 100 leaves it in place.
  context_.store.keepNewest("post", me.id, kPostsKept, "id");
  return {{"id", id.value()}};
}

Response GraphApi::picture(const std::string& id) {
  // Only an id that find knows goes on to choose a file.
  if (!people_.find(id)) throw Refusal(ErrorCode::unknownIdentity, "no such identity");
  const Chef* chef = context_.catalog.findChef(id);
  // The remainder is 0 to 5, so the number is 1 to 6: a fingerprint of 20 leaves 2 and gives
  // "player_3".
  const std::string name = chef ? chef->picture : fmt::format("player_{}", fingerprint(id) % kPlayerPictures + 1);
  const std::ifstream file(context_.options.pictureFolder / (name + "@2.png"), std::ios::binary);
  std::ostringstream bytes;
  // Inserting a buffer that yields no bytes sets the failure bit, so a file that is missing and
  // one that is empty are both refused here.
  if (!(bytes << file.rdbuf())) throw Refusal::unknownPath();
  return {.contentType = "image/png", .body = std::move(bytes).str()};
}

}  // namespace backend
