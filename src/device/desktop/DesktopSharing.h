#pragma once

#include "device/Mailbox.h"
#include "device/Sharing.h"
#include "device/desktop/Session.h"
#include "device/desktop/Sheets.h"

namespace device {

/// Web and mail links go to the desktop. What it cannot open or send is shown in a sheet and put on the clipboard.
class DesktopSharing : public Sharing, public TwitterClient {
public:
  DesktopSharing(Sheets& sheets, Session& session, Mailbox& mailbox)
      : sheets_(sheets), session_(session), mailbox_(mailbox) {}

  void openUrl(const std::string& url) override;
  void composeSms(const std::string& body) override;
  void composeMail(const Mail& mail) override;
  void shareOnTwitter(const std::string& text, const engine::Scope& owner, std::function<void(bool)> onClosed) override;

  void init(const std::string&, const std::string&, const engine::Scope& owner, Listener listener) override;
  bool isAuthorised() const override { return isAuthorised_; }
  void authorise() override;
  void post(const std::string& text) override;

private:
  void handOver(
      const Phrase& title, const std::string& text, std::function<void(bool copied)> onClosed = [](bool) {});
  void report(TwitterEvent event);

  Sheets& sheets_;
  Session& session_;
  Mailbox& mailbox_;
  Listener listener_;
  bool isAuthorised_ = false;
  engine::Scope scope_;
};

}  // namespace device
