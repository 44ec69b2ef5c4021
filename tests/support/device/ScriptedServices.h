#pragma once

// The services of the phone itself. Each keeps what it was asked in public fields.

#include <algorithm>
#include <cmath>
#include <map>

#include "device/Device.h"
#include "engine/base/Random.h"
#include "support/device/Questions.h"

namespace device {

class ScriptedSystem : public System {
public:
  /// Monday, the 4th of March 2024, 09:00:00 UTC.
  static constexpr std::time_t kFirstMoment = 1709542800;

  explicit ScriptedSystem(DeviceInfo info) : info_(std::move(info)) {}

  int secondsAheadOfUtc = 0;
  bool idleTimer = false;
  bool exitRequested = false;

  void setNow(std::time_t moment) { sinceFirstMoment_ = std::chrono::seconds(moment - kFirstMoment); }

  /// Moves the wall clock alone, as a player who sets it or a night without the game does.
  void advance(engine::Millis elapsed) { sinceFirstMoment_ += elapsed; }

  const DeviceInfo& info() const override { return info_; }
  /// To the nearest millisecond first, so that sixty frames of a sixtieth make a whole second.
  std::time_t now() const override {
    return kFirstMoment + static_cast<std::time_t>(std::floor(std::round(sinceFirstMoment_.count()) / 1000));
  }
  int utcOffset(std::time_t) const override { return secondsAheadOfUtc; }
  void setIdleTimer(bool enabled) override { idleTimer = enabled; }
  void requestExit() override { exitRequested = true; }

private:
  DeviceInfo info_;
  engine::Millis sinceFirstMoment_{0};
};

class ScriptedConsole : public Console {
public:
  std::vector<std::string> lines;

  void print(std::string_view line) override { lines.emplace_back(line); }
};

class ScriptedCredentials : public Credentials {
public:
  explicit ScriptedCredentials(Mailbox& mailbox) : mailbox_(mailbox) {}

  std::map<std::string, std::string> secrets;
  /// Neither gives nor takes a secret.
  bool locked = false;
  /// Hears of each secret as it is stored, for a copy of the process whose own memory dies with it.
  std::function<void(const std::string& name, const std::string& secret)> stored;

  void load(const std::string& name, const engine::Scope& owner, OnLoaded onLoaded) override {
    const bool found = !locked && secrets.contains(name);
    mailbox_.reply(owner, std::move(onLoaded), found ? std::optional(secrets[name]) : std::nullopt);
  }

  void store(const std::string& name, const std::string& secret, const engine::Scope& owner,
             OnStored onStored) override {
    if (!locked) secrets[name] = secret;
    if (!locked && stored) stored(name, secret);
    mailbox_.reply(owner, std::move(onStored), !locked);
  }

private:
  Mailbox& mailbox_;
};

class SeededSecureRandom : public SecureRandom {
public:
  explicit SeededSecureRandom(std::uint64_t seed) : random_(seed) {}

  /// For a copy of the process, which would otherwise draw the same numbers as the original.
  void reseed(std::uint64_t seed) { random_.reseed(seed); }

private:
  std::uint64_t next() override { return random_.next(); }

  engine::Random random_;
};

/// `answer(0)` presses the first button of `current()`.
class ScriptedAlerts : public Alerts, public Questions<Alert, int> {
public:
  using Questions::Questions;

  void show(Alert alert, const engine::Scope& owner, OnButton onButton) override {
    ask(alert, owner, std::move(onButton));
  }
};

class ScriptedSharing : public Sharing {
public:
  explicit ScriptedSharing(Mailbox& mailbox) : shareSheet(mailbox) {}

  std::vector<std::string> urls;
  std::vector<std::string> smsBodies;
  std::vector<Mail> mails;
  Questions<std::string, bool> shareSheet;

  void openUrl(const std::string& url) override {
    if (!url.empty()) urls.push_back(url);
  }
  void composeSms(const std::string& body) override { smsBodies.push_back(body); }
  void composeMail(const Mail& mail) override { mails.push_back(mail); }
  void shareOnTwitter(const std::string& text, const engine::Scope& owner,
                      std::function<void(bool)> onClosed) override {
    shareSheet.ask(text, owner, std::move(onClosed));
  }
};

/// A push arrives with `remoteMessage.emit(text)`.
class ScriptedNotifications : public Notifications {
public:
  /// Since the last `cancelAll`.
  std::vector<LocalNotification> scheduled;

  void schedule(LocalNotification notification) override { scheduled.push_back(std::move(notification)); }
  void cancelAll() override { scheduled.clear(); }
};

/// Answers nothing by itself: the test calls `deliver`.
class ScriptedStore : public Store {
public:
  std::vector<StoreKind> offered;
  std::optional<StoreKind> initialisedAs;
  std::vector<Product> purchases;
  int restores = 0;
  std::vector<std::string> consumed;
  std::vector<Transaction> finished;

  void deliver(const Transaction& transaction) { listener_(transaction); }

  /// Ends the latest purchase.
  void answer(TransactionState state = TransactionState::Purchased) {
    deliver({state, purchases.at(purchases.size() - 1).id});
  }

  bool offers(StoreKind kind) const override { return std::ranges::count(offered, kind) > 0; }
  void init(StoreKind kind, const engine::Scope& owner, Listener listener) override {
    initialisedAs = kind;
    listener_ = owner.guard(std::move(listener));
  }
  void purchase(const Product& product) override { purchases.push_back(product); }
  void restore() override { ++restores; }
  void consume(const std::string& productId) override { consumed.push_back(productId); }
  void finish(const Transaction& transaction) override { finished.push_back(transaction); }

private:
  Listener listener_;
};

}  // namespace device
