#include "backend/social/GraphApi.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "backend/base/Dates.h"
#include "backend/base/Input.h"

namespace backend {
namespace {

constexpr int kPlayerPictures = 6;
constexpr int kPostsKept = 100;
constexpr std::string_view kBearer = "Bearer ";

struct Post {
  static Post fromRow(const Row& row) {
    Json record = {{"created_time", graphDate(row.get<std::int64_t>("createdAt"))}};
    for (const char* column : {"id", "type", "caption", "link"}) record[column] = row.get<std::string>(column);
    return {std::move(record)};
  }

  Json record;
};

std::string tokenOf(const Request& request) {
  const std::string header = request.headers["authorization"];
  return header.starts_with(kBearer) ? header.substr(kBearer.size()) : "";
}

}  // namespace

Response GraphApi::answer(const std::string& path, const Request& request) {
  const bool reading = request.method == "GET";
  if (!reading && request.method != "POST") throw Refusal::unknownPath();
  if (reading && path.ends_with("/picture")) return picture(path.substr(0, path.rfind('/')));

  const Parameters form = Parameters::fromForm(request.body);
  if (!reading && path == "session") return Response::json(people_.logIn(form["secret"], form["name"]));

  const Person me = people_.ownerOfToken(tokenOf(request));
  return Response::json(reading ? get(me, path) : post(me, path, form));
}

Json GraphApi::get(const Person& me, const std::string& path) {
  if (path == "me") return me.record();
  Json data = Json::array();
  if (path == "me/friends") {
    for (const Person& person : people_.friendsOf(me)) data.push_back(person.record());
  } else if (path == "me/apprequests") {
    data = requests_.receivedBy(me);
  } else if (path == "me/feed") {
    for (Post& post : context_.store.all<Post>("SELECT * FROM post WHERE owner = ? ORDER BY id DESC", me.id)) {
      data.push_back(std::move(post.record));
    }
  } else {
    throw Refusal::unknownPath();
  }
  return {{"data", std::move(data)}};
}

Json GraphApi::post(const Person& me, const std::string& path, const Parameters& form) {
  if (path.empty()) return requests_.deleteBatch(me, parseJson(form["batch"]));
  if (path == "me/apprequests") return requests_.send(me, form);
  if (path == "me/feed") return publish(me, "link", textOf(form, "caption"), textOf(form, "link"));
  if (path.starts_with("me/") && path.ends_with(":learn")) return publish(me, "learn", "", textOf(form, "sushi"));
  throw Refusal::unknownPath();
}

Json GraphApi::publish(const Person& me, const char* type, const std::string& caption, const std::string& link) {
  const auto id = context_.store.first<std::string>(
      "INSERT INTO post (owner, type, caption, link, createdAt) VALUES (?, ?, ?, ?, ?) RETURNING id", me.id, type,
      caption, link, context_.options.now());
  context_.store.keepNewest("post", me.id, kPostsKept, "id");
  return {{"id", id.value()}};
}

Response GraphApi::picture(const std::string& id) {
  if (!people_.find(id)) throw Refusal(ErrorCode::unknownIdentity, "no such identity");
  const Chef* chef = context_.catalog.findChef(id);
  const std::string name = chef ? chef->picture : fmt::format("player_{}", fingerprint(id) % kPlayerPictures + 1);
  const std::ifstream file(context_.options.pictureFolder / (name + "@2.png"), std::ios::binary);
  std::ostringstream bytes;
  if (!(bytes << file.rdbuf())) throw Refusal::unknownPath();
  return {.contentType = "image/png", .body = std::move(bytes).str()};
}

}  // namespace backend
