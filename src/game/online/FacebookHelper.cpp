/*
 * Carries out the game's Facebook actions: app requests, invitations, stories and picture
 * addresses. Actions that need a login describe their outcomes as Steps and give them to run(),
 * which first links the account if the saved game has no Facebook login, then logs in to the
 * network through logIn(). The dialog or request starts only in onLoggedIn. submitLearnedSushi()
 * bypasses these steps and sends its request directly.
 */
#include "game/online/FacebookHelper.h"

#include <fmt/format.h>

#include "device/Analytics.h"
#include "device/SocialNetwork.h"
#include "game/config/Config.h"
#include "game/db/DbManager.h"
#include "game/i18n/I18n.h"

namespace game {
namespace {

using device::SocialAnswer;

/// A callback that may be left out, made safe to call at any later time.
template <class... Arguments>
std::function<void(Arguments...)> ownedBy(const engine::Scope& owner, std::function<void(Arguments...)> callback) {
  // Calling an empty std::function throws std::bad_function_call, so a missing callback becomes
  // one that does nothing.
  if (!callback) return [](Arguments...) {};
  return owner.guard(std::move(callback));
}

}  // namespace

void FacebookHelper::sendAppRequest(AppRequestKind kind, const engine::Scope& owner, OnOutcome onOutcome,
                                    const std::vector<std::string>& toIds, OnResult<UserRecord> onLogin) {
  using fields::wireName;
  device::SocialDialog dialog{"apprequests"};
  dialog.parameters[std::string(wireName(&wire::RequestForm::message))] = i18n_(messageKeyOf(kind));
  dialog.parameters[std::string(wireName(&wire::RequestForm::data))] = dataOf(kind);
  // Without recipients the field is left out instead of being sent empty.
  if (!toIds.empty()) dialog.parameters[std::string(wireName(&wire::RequestForm::to))] = device::commaSeparated(toIds);

  const OnOutcome report = ownedBy(owner, std::move(onOutcome));
  const auto onAnswer = [=, this](const SocialAnswer& answer) {
    // Only stamina requests that were answered without an error are counted.
    if (!answer.isError && kind == AppRequestKind::RequestStamina) {
      analytics_.design({"refillStamina:request", "refill", 1});
    }
    report(!answer.isError);
  };
  // onLogin hears only of a link made during this call; for a player linked earlier, run() skips
  // onLinked.
  run({.onLinkFailed = [=] { report(false); },
       .onLinked = ownedBy(owner, std::move(onLogin)),
       .onLoggedIn = [=, this] { social_.showDialog(dialog, operations_, onAnswer); }});
}

void FacebookHelper::getAllAppRequests(
    const engine::Scope& owner, std::function<void(const std::optional<std::vector<AppRequestRecord>>&)> onRequests) {
  const auto report = ownedBy(owner, std::move(onRequests));
  // Every failure is reported: the newsletter's loading layer blocks the hub until it hears one.
  const auto fail = [=] { report(std::nullopt); };
  const auto onAnswer = [=](const SocialAnswer& answer) { report(decodeAppRequests(answer)); };
  run({.onLinkFailed = fail, .onTurnedAway = fail, .onLoggedIn = [=, this] {
         social_.request({"me/apprequests"}, operations_, onAnswer);
       }});
}

void FacebookHelper::deleteRequests(const std::vector<std::string>& requestIds, const engine::Scope& owner,
                                    OnOutcome onOutcome) {
  // All deletions travel in one POST, so a single answer decides the outcome for the whole list.
  const device::GraphRequest batch{"", "POST", {{std::string(wire::kBatch), deletionBatch(requestIds)}}};
  const OnOutcome report = ownedBy(owner, std::move(onOutcome));
  // A batch can be answered without an error although one of its parts failed, so isError alone
  // would not tell.
  const auto onAnswer = [=](const SocialAnswer& answer) { report(wasCarriedOut(answer)); };
  run({.onLinkFailed = [=] { report(false); },
       .onLoggedIn = [=, this] { social_.request(batch, operations_, onAnswer); }});
}

void FacebookHelper::shareInviteCode(const std::string& code, const engine::Scope& owner, OnOutcome onOutcome) {
  using fields::wireName;
  const device::SocialDialog dialog{
      "feed",
      {{std::string(wireName(&wire::PostForm::caption)), i18n_("facebookinvitemessage", code)},
       {std::string(wireName(&wire::PostForm::link)), config_.keys.VANTLINK}}};
  const OnOutcome report = ownedBy(owner, std::move(onOutcome));
  const auto onAnswer = [=](const SocialAnswer& answer) { report(!answer.isError); };
  // A failed link reports false, whereas a login turned away, as when the permission is denied,
  // shows the toast and does not call report.
  run({.permission = "publish_actions",
       .onLinkFailed = [=] { report(false); },
       .onTurnedAway = [this] { toast("uploadfailed", true); },
       .onLoggedIn = [=, this] { social_.showDialog(dialog, operations_, onAnswer); }});
}

void FacebookHelper::submitLearnedSushi(const std::string& name, const std::string& imgName) {
  // Both values are escaped so that a character such as "&" in a name cannot start another query
  // parameter: "A&B" becomes "A%26B".
  const std::string page =
      config_.keys.OBJECTURL + "?title=" + device::urlEscape(name) + "&img=" + device::urlEscape(imgName);
  social_.request({"me/" + config_.keys.FACEBOOK.NAMESPACE + ":learn",
                   "POST",
                   {{std::string(fields::wireName(&wire::LearnedStory::sushi)), page}}},
                  operations_, [](const SocialAnswer&) {});
}

std::string FacebookHelper::getImageLink(const std::string& facebookId, int size) const {
  // The size fills both width and height: 100 asks for "width=100&height=100".
  return fmt::format("{0}/{1}/picture?width={2}&height={2}", social_.graphAddress(), device::urlEscape(facebookId),
                     size);
}

void FacebookHelper::run(const Steps& steps) {
  if (db_.isFacebookLogin()) return logIn(steps);
  // The steps are captured by value, because callers pass a temporary that is gone by the time a
  // later answer arrives.
  loginToParse(true, operations_, [this, steps](const ParseResult<UserRecord>& result) {
    if (!result.succeeded()) return steps.onLinkFailed();
    // The network login is asked for before onLinked is told, so onLoggedIn must not rely on
    // onLinked having run.
    logIn(steps);
    steps.onLinked(result);
  });
}

void FacebookHelper::logIn(const Steps& steps) {
  social_.login(facebookAppId_, {steps.permission}, operations_, [steps](const device::SocialLogin& login) {
    login.succeeded() ? steps.onLoggedIn() : steps.onTurnedAway();
  });
}

}  // namespace game
