/*
 * Records what the game asks of outside services and leaves the replies to the test. A call that
 * expects an answer is passed on, with its owner and callback, to a Questions object through which
 * the test gives it. Twitter and the interstitials keep a handler instead, which `report` calls,
 * so `init` or `startSession` has to come first. The two analytics clients only collect what they
 * are given.
 */
#pragma once

// The clients of outside services. Each keeps what it was asked in public fields.

#include <variant>

#include "device/Device.h"
#include "device/SocialSheets.h"
#include "support/device/Questions.h"

namespace device {

class ScriptedTwitter : public TwitterClient {
public:
  std::string consumerKey;
  std::string consumerSecret;
  bool authorised = false;
  int authorisations = 0;
  std::vector<std::string> posts;

  // The flag is set before the listener runs, so a listener that asks `isAuthorised` already gets
  // true. Other events leave the flag as it is.
  void report(TwitterEvent event) {
    if (event == TwitterEvent::Authorised) authorised = true;
    // Calling `listener_` in place would let an `init` from inside the listener destroy the
    // callable that is still running; the copy keeps it alive until it returns.
    const Listener listener = listener_;  // It may replace itself.
    listener(event);
  }

  void init(const std::string& key, const std::string& secret, const engine::Scope& owner, Listener listener) override {
    consumerKey = key;
    consumerSecret = secret;
    listener_ = owner.guard(std::move(listener));
  }
  bool isAuthorised() const override { return authorised; }
  // Changes nothing besides the count: `isAuthorised` turns true when the test reports Authorised,
  // not here.
  void authorise() override { ++authorisations; }
  void post(const std::string& text) override { posts.push_back(text); }

private:
  Listener listener_;
};

class ScriptedSocialNetwork : public SocialNetwork {
public:
  struct LoginCall {
    std::string appId;
    std::vector<std::string> permissions;
  };

  explicit ScriptedSocialNetwork(Mailbox& mailbox) : logins(mailbox), requests(mailbox), dialogs(mailbox) {}

  Questions<LoginCall, SocialLogin> logins;
  Questions<GraphRequest, SocialAnswer> requests;
  Questions<SocialDialog, SocialAnswer> dialogs;
  std::string address = "https://graph.example";

  // The server is ignored, so `graphAddress` keeps giving the `address` field, which a test sets
  // directly.
  void useServer(const std::string&) override {}
  void login(const std::string& appId, const std::vector<std::string>& permissions, const engine::Scope& owner,
             OnLogin onLogin) override {
    logins.ask({appId, permissions}, owner, std::move(onLogin));
  }
  void request(const GraphRequest& request, const engine::Scope& owner, OnAnswer onAnswer) override {
    requests.ask(request, owner, std::move(onAnswer));
  }
  void showDialog(const SocialDialog& dialog, const engine::Scope& owner, OnAnswer onAnswer) override {
    dialogs.ask(dialog, owner, std::move(onAnswer));
  }
  std::string graphAddress() const override { return address; }
};

/// The player's side of the social network's sheets.
class ScriptedSocialSheets : public SocialSheets {
public:
  explicit ScriptedSocialSheets(Mailbox& mailbox) : names(mailbox), recipients(mailbox), posts(mailbox) {}

  // The answer is itself optional: an answer without a name differs from a question still open.
  Questions<std::monostate, std::optional<std::string>> names;
  Questions<RequestDraft, std::vector<std::string>> recipients;
  Questions<PostDraft, bool> posts;

  void askName(const engine::Scope& owner, OnName onName) override { names.ask({}, owner, std::move(onName)); }
  void pickRecipients(const RequestDraft& draft, const engine::Scope& owner, OnRecipients onRecipients) override {
    recipients.ask(draft, owner, std::move(onRecipients));
  }
  void confirmPost(const PostDraft& draft, const engine::Scope& owner, OnConfirmed onConfirmed) override {
    posts.ask(draft, owner, std::move(onConfirmed));
  }
};

/// Is asked with the provider's name, and answers whether the player is signed in.
class ScriptedGameNetwork : public GameNetwork, public Questions<std::string, bool> {
public:
  using Questions::Questions;

  void init(const std::string& provider, const engine::Scope& owner, std::function<void(bool)> onAnswer) override {
    ask(provider, owner, std::move(onAnswer));
  }
};

class ScriptedAnalytics : public Analytics {
public:
  // Empty until `init`, which tells a client never started from one started with default options.
  // A second `init` replaces the first.
  std::optional<AnalyticsOptions> options;
  std::optional<std::string> customUserId;
  std::vector<DesignEvent> designEvents;
  std::vector<BusinessEvent> businessEvents;

  void init(const AnalyticsOptions& given) override { options = given; }
  void setCustomUserId(const std::string& userId) override { customUserId = userId; }
  void design(const DesignEvent& event) override { designEvents.push_back(event); }
  void business(const BusinessEvent& event) override { businessEvents.push_back(event); }
};

class ScriptedLogAnalytics : public LogAnalytics {
public:
  struct Event {
    std::string name;
    Parameters parameters;

    bool operator==(const Event&) const = default;
  };

  // Empty until `init`, so this and not `key` shows whether `init` has run.
  std::optional<std::string> provider;
  std::string key;
  std::vector<Event> events;

  void init(const std::string& givenProvider, const std::string& givenKey) override {
    provider = givenProvider;
    key = givenKey;
  }
  void logEvent(const std::string& name, const Parameters& parameters) override {
    events.push_back({name, parameters});
  }
};

class ScriptedInterstitials : public Interstitials {
public:
  std::optional<InterstitialSession> session;
  int requests = 0;

  /// Gives the game's answer when the event is a question.
  bool report(const std::string& name) { return handler_({name, "Default"}); }

  void startSession(const InterstitialSession& given, const engine::Scope& owner, Handler handler) override {
    session = given;
    // Keeps the owner's lifetime instead of the reference, which may be gone when an event comes.
    // Once the owner has ended, the handler is skipped and `report` gives false, the same as a
    // handler's no.
    handler_ = [owner = owner.lifetime(), handler](const auto& event) { return owner.alive() && handler(event); };
  }
  void showInterstitial() override { ++requests; }

private:
  Handler handler_;
};

class ScriptedFullscreenAds : public FullscreenAds, public Questions<std::monostate, FullscreenAdEvent> {
public:
  using Questions::Questions;

  void showFullscreen(const engine::Scope& owner, std::function<void(FullscreenAdEvent)> listener) override {
    ask({}, owner, std::move(listener));
  }
};

/// `answer({})` closes the page.
class ScriptedCrossPromotion : public CrossPromotion, public Questions<std::monostate, std::monostate> {
public:
  using Questions::Questions;

  /// For iPhone OS and for Android; empty without a session.
  std::vector<std::string> sessionKeys;

  void startSession(const std::string& iosKey, const std::string& androidKey) override {
    // Assigned, not appended: after two sessions there are still two keys, those of the latest.
    sessionKeys = {iosKey, androidKey};
  }
  void showFullPage(const engine::Scope& owner, std::function<void()> onHide) override {
    // The wrapper drops the empty answer, as `onHide` takes no argument.
    ask({}, owner, [onHide = std::move(onHide)](std::monostate) { onHide(); });
  }
};

}  // namespace device
