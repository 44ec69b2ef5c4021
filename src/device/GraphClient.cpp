/*
 * Signs the player in under a display name and sends the network's requests and dialogs with the
 * session's token. A login goes from the remembered name, or else the name sheet, to the secret
 * stored for that name, then to the session request, and ends in `endLogin`, which answers
 * everyone in `waiting_`. These steps run on the client's own `scope_`, so they outlast the owner
 * whose call began them. `useServer` has to come first, because the address goes into both the
 * links and the names of the stored secrets.
 */
#include "device/GraphClient.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "wire/Account.h"
#include "wire/Social.h"

namespace device {
namespace {

using Json = nlohmann::json;
using Phase = SocialLogin::Phase;
using fields::wireName;

const std::string kTo(wireName(&wire::RequestForm::to));
const std::string kMessage(wireName(&wire::RequestForm::message));
const std::string kSecret(wireName(&wire::SignIn::secret));
const std::string kName(wireName(&wire::SignIn::name));

// The box holds the name alone; the secret stays in the credential storage.
constexpr char kNameKey[] = "displayName";
constexpr std::size_t kSecretDigits = 64;
constexpr engine::Millis kTimeout = 7s;

// The body decides, not the status: text that is not JSON, or a session without a token or an
// expiry of the right type, throws and becomes `LoginFailed`.
SocialLogin loginOf(const SocialAnswer& answer) {
  try {
    const Json session = Json::parse(answer.response);
    return {Phase::Login, session.at(wireName(&wire::Session::accessToken)),
            session.at(wireName(&wire::Session::expiresAt))};
  } catch (const Json::exception&) {
    return {Phase::LoginFailed};
  }
}

/// Only this refusal says that the identity is gone for good. Any other (a busy network, a lost or mangled request)
/// may pass, and the identity is kept for the next login.
bool isUnknownIdentity(const SocialAnswer& answer) {
  constexpr int kNotFound = 404;
  // A request that did not complete has status 0 and ends here, so a lost connection never costs
  // the player the identity.
  if (answer.status != kNotFound) return false;
  try {
    return Json::parse(answer.response).at(wireName(&wire::Failure::code)) == wire::kUnknownIdentity;
  } catch (const Json::exception&) {
    return false;
  }
}

/// With recipients named in `to` there are only these, already chosen.
std::optional<std::vector<FriendChoice>> choicesOf(const SocialAnswer& friends, const std::string& to) {
  try {
    const Json answer = Json::parse(friends.response);
    std::vector<FriendChoice> choices;
    // One entry without an id or a name throws, and the whole list is given up rather than shown
    // in part.
    for (const Json& person : answer.at(wire::kData)) {
      const std::string id = person.at(wireName(&wire::Profile::id));
      // The commas on both sides keep an id from matching inside a longer one: in ",12,34," the
      // text ",12," is found, but ",1," is not.
      const bool named = ("," + to + ",").find("," + id + ",") != std::string::npos;
      if (named || to.empty()) choices.push_back({id, person.at(wireName(&wire::Profile::name)), named});
    }
    return choices;
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

}  // namespace

GraphClient::GraphClient(Http& http, Credentials& credentials, SecureRandom& random, const Folders& folders,
                         SocialSheets& sheets)
    : http_(http), credentials_(credentials), random_(random), sheets_(sheets), box_(folders.documents, "socialBox") {}

// The network has one app, and lets it do everything.
void GraphClient::login(const std::string&, const std::vector<std::string>&, const engine::Scope& owner,
                        OnLogin onLogin) {
  std::erase_if(waiting_, [](const auto& waiter) { return !waiter.first.alive(); });
  waiting_.emplace_back(owner.lifetime(), std::move(onLogin));
  // Another living waiter means that a login is already under way, and its `endLogin` will answer
  // this one too.
  if (waiting_.size() > 1) return;
  if (const auto name = box_.get(kNameKey)) return resumeIdentity(*name);
  sheets_.askName(scope_,
                  [this](const auto& name) { name ? adoptIdentity(*name) : endLogin({Phase::LoginCancelled}); });
}

/// Never founds an identity: a new one would sign a linked game in to an empty account.
void GraphClient::resumeIdentity(const std::string& name) {
  // The form gets the secret but no name, and by that `openSession` tells a resumed identity from
  // an adopted one.
  credentials_.load(secretName(name), scope_, [this](const auto& secret) {
    secret ? openSession({{kSecret, *secret}}) : forgetIdentity();
  });
}

/// Nothing can open the identity's session again. The next login asks for a name again, and founds a new one.
void GraphClient::forgetIdentity() {
  // If the name cannot be removed, the next login will resume it again, so this one counts only as
  // failed.
  endLogin({box_.remove(kNameKey) ? Phase::IdentityGone : Phase::LoginFailed});
}

// A secret already stored under this name is used again and not overwritten. The name goes along
// in either case, so that `openSession` remembers it.
void GraphClient::adoptIdentity(const std::string& name) {
  credentials_.load(secretName(name), scope_, [this, name](const auto& known) {
    if (known) return openSession({{kSecret, *known}, {kName, name}});
    // Stored before it is used, or an account could be linked to a secret that nobody has.
    const std::string secret = random_.hex(kSecretDigits);
    credentials_.store(secretName(name), secret, scope_, [this, name, secret](bool stored) {
      stored ? openSession({{kSecret, secret}, {kName, name}}) : endLogin({Phase::LoginFailed});
    });
  });
}

void GraphClient::openSession(const Parameters& form) {
  request({"session", "POST", form}, scope_, [this, form](const SocialAnswer& answer) {
    // The network has lost the identity.
    if (!form.contains(kName) && isUnknownIdentity(answer)) return forgetIdentity();
    const SocialLogin login = loginOf(answer);
    const bool mustRemember = login.succeeded() && form.contains(kName);
    // The name is remembered only after the network has accepted it, so a failed attempt leaves
    // the box as it was. If it cannot be saved, the login fails and its token is not taken over.
    if (mustRemember && !box_.set(kNameKey, form.at(kName))) return endLogin({Phase::LoginFailed});
    endLogin(login);
  });
}

void GraphClient::endLogin(const SocialLogin& login) {
  // A failed or cancelled login leaves the token of an earlier one in place.
  if (login.succeeded()) token_ = login.token;
  // The queue is emptied before the first callback runs, so a callback that calls `login` again
  // starts a new login instead of growing the list that is being walked.
  for (const auto& [owner, onLogin] : std::exchange(waiting_, {})) {
    if (owner.alive()) onLogin(login);
  }
}

// Of the address only the host counts: another port or path finds the same secret, another host
// does not.
std::string GraphClient::secretName(const std::string& name) const {
  return "social:" + hostOf(address_) + ":" + name;
}

void GraphClient::request(const GraphRequest& request, const engine::Scope& owner, OnAnswer onAnswer) {
  HttpRequest sent{.method = request.method,
                   .url = address_ + "/" + request.path,
                   .headers = {{"Authorization", "Bearer " + token_}},
                   .timeout = kTimeout};
  // Parameters travel in the body, except for GET, where they join the link: `fields` with
  // "id,name" becomes "?fields=id%2Cname".
  if (request.method != "GET") {
    sent.headers["Content-Type"] = "application/x-www-form-urlencoded";
    sent.body = formEncode(request.parameters);
  } else if (!request.parameters.empty()) {
    sent.url += "?" + formEncode(request.parameters);
  }
  // Anything but 200 is an error, even a redirect, which is not followed here. The status is
  // passed on because `isUnknownIdentity` needs it.
  http_.request(std::move(sent), owner, [onAnswer = std::move(onAnswer)](const HttpResponse& response) {
    onAnswer({.isError = response.isError || response.status != 200,
              .status = response.isError ? 0 : response.status,
              .response = response.body});
  });
}

// The guard ties only the answer to the caller's owner. The steps in between run on `scope_`, so a
// request that the player has confirmed is sent even if that owner has gone. Any action other than
// "feed" gets the request dialog.
void GraphClient::showDialog(const SocialDialog& dialog, const engine::Scope& owner, OnAnswer onAnswer) {
  const auto show = dialog.action == "feed" ? &GraphClient::showFeedDialog : &GraphClient::showRequestDialog;
  (this->*show)(dialog.parameters, owner.guard(std::move(onAnswer)));
}

void GraphClient::showRequestDialog(Parameters form, const OnAnswer& onAnswer) {
  // Runs last, with the ids picked on the sheet. It is `mutable` because it writes them into its
  // own copy of the form.
  const auto send = [this, form, onAnswer](const std::vector<std::string>& ids) mutable {
    if (ids.empty()) return onAnswer({.isError = true});
    form[kTo] = commaSeparated(ids);
    request({"me/apprequests", "POST", form}, scope_, onAnswer);
  };
  // A missing parameter reads as empty here, and an empty `to` offers all friends. `send` has
  // copied the form already, so entries added by these lookups are not sent.
  const std::string message = form[kMessage], to = form[kTo];
  request({"me/friends"}, scope_, [this, message, to, send, onAnswer](auto& friends) {
    const auto choices = choicesOf(friends, to);
    if (!choices) return onAnswer({.isError = true});
    sheets_.pickRecipients({message, *choices}, scope_, send);
  });
}

// The sheet shows the caption and the link of the very form that is posted.
void GraphClient::showFeedDialog(Parameters form, const OnAnswer& onAnswer) {
  sheets_.confirmPost(
      {form[std::string(wireName(&wire::PostForm::caption))], form[std::string(wireName(&wire::PostForm::link))]},
      scope_, [this, form, onAnswer](bool confirmed) {
        confirmed ? request({"me/feed", "POST", form}, scope_, onAnswer) : onAnswer({.isError = true});
      });
}

}  // namespace device
