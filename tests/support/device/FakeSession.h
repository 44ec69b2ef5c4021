/*
 * Plays the desktop session for tests, keeping what the game opens, copies, notifies or stores in
 * a Surroundings object held by reference, so that object must outlive the session. Results that
 * go to a callback are queued in a mailbox and handed over by update().
 */
#pragma once

#include <map>
#include <vector>

#include "device/Mailbox.h"
#include "device/desktop/Session.h"

namespace device {

/// The programs around the game, which outlive its runs.
struct Surroundings {
  bool hasBrowser = true;
  bool hasClipboard = true;
  bool hasKeyring = true;

  std::vector<std::string> opened;
  std::string clipboard;
  std::vector<std::string> notes;
  std::map<std::string, std::string> keyring;
};

class FakeSession : public Session {
public:
  explicit FakeSession(Surroundings& around) : around_(around) {}

  void update() override { answers_.deliver(); }
  void open(const std::string& url, std::function<void()> onFailure) override {
    // Only a failure is reported back; a successful open just records the address.
    around_.hasBrowser ? around_.opened.push_back(url) : answers_.post(onFailure);
  }
  bool copyToClipboard(const std::string& text) override {
    if (around_.hasClipboard) around_.clipboard = text;
    return around_.hasClipboard;
  }
  void notify(const std::string& text) override { around_.notes.push_back(text); }
  void allowScreenSaver(bool) override {}
  void lookUpSecret(const std::string& name, std::function<void(std::optional<std::string>)> onAnswer) override {
    // Checking first keeps operator[] below from adding an empty entry for an unknown name.
    const bool found = around_.hasKeyring && around_.keyring.contains(name);
    answers_.post(std::bind_front(onAnswer, found ? std::optional(around_.keyring[name]) : std::nullopt));
  }
  void storeSecret(const std::string& name, const std::string& secret, std::function<void(bool)> onAnswer) override {
    // Without a keyring nothing is kept and the answer is false.
    if (around_.hasKeyring) around_.keyring[name] = secret;
    answers_.post(std::bind_front(onAnswer, around_.hasKeyring));
  }

private:
  Surroundings& around_;
  Mailbox answers_;
};

}  // namespace device
