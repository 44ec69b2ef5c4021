#include "soak/Visitor.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "device/Url.h"
#include "game/online/Parse.h"
#include "game/online/Requests.h"
#include "soak/Kinds.h"
#include "wire/Account.h"
#include "wire/GameData.h"
#include "wire/Paths.h"
#include "wire/Play.h"
#include "wire/Social.h"

namespace soak {

using Json = nlohmann::json;
using fields::wireName;
using wire::accountMember;
using wire::path::below;

namespace {

std::string signInQuery(const std::string& name, const std::string& password) {
  return fmt::format("{}?{}={}&{}={}", wire::path::kLogin, accountMember("username"), name, wire::kPassword, password);
}

std::string userPath(const std::string& objectId) {
  return below(wire::path::kUsers, objectId);
}

std::string functionPath(std::string_view function) {
  return below(wire::path::kFunctions, function);
}

std::string sessionForm(const std::string& name, const std::string& secret) {
  return fmt::format("{}={}&{}={}", wireName(&wire::SignIn::name), name, wireName(&wire::SignIn::secret), secret);
}

/// A batch whose one step deletes a request that is nobody's.
Json batchDeletingOne() {
  const wire::BatchStep step{.relativeUrl = "1"};
  return Json::array({{{wireName(&wire::BatchStep::method), step.method},
                       {wireName(&wire::BatchStep::relativeUrl), step.relativeUrl}}});
}

}  // namespace

Visitor::Visitor(const backend::Server& server, std::string name) : name(std::move(name)), port_(server.port()) {
  const game::NewUser user{.credential = {this->name, secret()}, .deviceId = secret(), .amounts = {.coin = 1000}};
  objectId = ask(rest("POST", std::string(wire::path::kUsers), signUpBody(user))).at(accountMember("objectId"));
  const Json::json_pointer firstDish(
      fmt::format("/{}/{}/0/{}", wire::kFunctionResult, wire::levelData::kSushi, wire::dish::kObjectId));
  dishId_ = ask(rest("POST", functionPath(wire::function::kLevelData), "{}")).at(firstDish);
  signInAndReadAll();
  ask(rest("PUT", userPath(objectId), authData(facebookId)));
  ask(progressRequest(objectId));
  ask(submitRequest(900));
}

std::vector<RawRequest> Visitor::requestsAbout(const Visitor& other) const {
  const game::DailyRewardClaim claim{.day = 2, .balance = std::string(accountMember("coin")), .amount = 500};
  return {
      rest("POST", std::string(wire::path::kUsers), game::signUpBody({.credential = {other.name, "guess"}})),
      rest("GET", signInQuery(other.name, "guess"), ""),
      rest("POST", std::string(wire::path::kUsers), authData(facebookId)),
      rest("POST", std::string(wire::path::kUsers), authData(other.facebookId)),
      rest("PUT", userPath(objectId), authData(other.facebookId)),
      progressRequest(objectId),
      progressRequest(objectId),
      progressRequest(other.objectId),
      rest("PUT", userPath(objectId), dailyRewardBody(claim)),
      rest("PUT", userPath(other.objectId), dailyRewardBody(claim)),
      rest("POST", functionPath(wire::function::kLevelData), game::levelDataParameters(true)),
      rest("POST", functionPath(wire::function::kInviteFriends), game::inviteParameters(other.name)),
      rest("GET", below(wire::path::kClasses, wire::className::kAnnouncement) + "?limit=200", ""),
      submitRequest(5000),
      helpersRequest(),
      scoresRequest(other),
      social("POST", "me/apprequests",
             fmt::format("{}=sendStamina&{}=Enjoy&{}={}", wireName(&wire::RequestForm::data),
                         wireName(&wire::RequestForm::message), wireName(&wire::RequestForm::to), other.facebookId)),
      social("POST", "session", sessionForm(other.name, std::string(32, 'g'))),
      social("GET", "me/friends"),
      social("GET", "me/apprequests"),
      social("GET", other.facebookId + "/picture"),
      social("POST", "me/feed",
             fmt::format("{}=Hello&{}=here", wireName(&wire::PostForm::caption), wireName(&wire::PostForm::link))),
      social("POST", "", fmt::format("{}={}", wire::kBatch, device::urlEscape(batchDeletingOne().dump())))};
}

Json Visitor::ask(const RawRequest& request) const {
  const RawAnswer answer = sendRaw(port_, request.bytes());
  require(answer.status == 200 || answer.status == 201, name + "'s " + request.target + " got: " + answer.body);
  return Json::parse(answer.body);
}

Json Visitor::signInAndReadAll() {
  const Json identity = ask(social("POST", "session", sessionForm(name, std::string(32, 's') + secret())));
  facebookId = identity.at(wireName(&wire::Session::id));
  accessToken = identity.at(wireName(&wire::Session::accessToken));
  Json record = ask(rest("GET", signInQuery(name, secret()), ""));
  sessionToken = record.at(accountMember("sessionToken"));
  record.erase(accountMember("sessionToken"));
  // Anybody may enter a player's invite code.
  record.erase(accountMember("inviteFriends"));
  return {record, ask(scoresRequest(*this)), ask(social("GET", "me")), ask(social("GET", "me/feed"))};
}

RawRequest Visitor::helpersRequest() const {
  return rest("POST", functionPath(wire::function::kGetHelpers),
              game::helperParameters({"nobody"}, friendIds, 0, 7000));
}

RawRequest Visitor::scoresRequest(const Visitor& of) const {
  RawRequest query =
      rest("POST", below(wire::path::kClasses, wire::className::kHighScore),
           game::Parse::where(game::highScoreCondition({of.facebookId}, objectId), wireName(&game::HighScore::user)));
  query.headers.emplace_back("X-HTTP-Method-Override", "GET");
  return query;
}

RawRequest Visitor::rest(const char* method, const std::string& path, std::string body) const {
  const backend::ServerOptions keys;
  return {method,
          std::string(wire::kRestRoot) + path,
          {{"X-Parse-Application-Id", keys.appId},
           {"X-Parse-REST-API-Key", keys.restKey},
           {"X-Parse-Session-Token", sessionToken},
           {"Content-Type", "application/json"}},
          std::move(body)};
}

RawRequest Visitor::social(const char* method, const std::string& path, std::string form) const {
  return {method, "/social/" + path, {{"Authorization", "Bearer " + accessToken}}, std::move(form)};
}

RawRequest Visitor::progressRequest(const std::string& userId) const {
  return rest("PUT", userPath(userId),
              game::changeSetBody({.earnedCoin = 2.5,
                                   .usedDiamond = 1,
                                   .userXp = 10,
                                   .newSushi = {dishId_},
                                   .lists = {.ownedDeco = {{"decoration_111_1", true}},
                                             .ownedIngredient = {{"ingredient_3", 30, true}},
                                             .sushiLevel = {{dishId_, 2}}}}));
}

RawRequest Visitor::submitRequest(double score) const {
  return rest("POST", functionPath(wire::function::kSubmitHighScore),
              game::highScoreParameters({{"region_1_1", score}}));
}

std::string Visitor::authData(const std::string& claimedId) const {
  return game::facebookBody(
      {claimedId, accessToken, "2099-01-01T00:00:00.000Z", name, name, secret() + "@example.org"});
}

}  // namespace soak
