#pragma once

#include "device/SocialSheets.h"

namespace device {

class Sheets;

/// The login sheet, the request dialog and the feed dialog of the game's own social network.
class DesktopSocialSheets : public SocialSheets {
public:
  explicit DesktopSocialSheets(Sheets& sheets) : sheets_(sheets) {}

  void askName(const engine::Scope& owner, OnName onName) override;
  void pickRecipients(const RequestDraft& draft, const engine::Scope& owner, OnRecipients onRecipients) override;
  void confirmPost(const PostDraft& draft, const engine::Scope& owner, OnConfirmed onConfirmed) override;

private:
  Sheets& sheets_;
};

}  // namespace device
