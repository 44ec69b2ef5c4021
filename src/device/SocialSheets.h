#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "device/Service.h"
#include "engine/base/Scope.h"

namespace device {

struct FriendChoice {
  std::string id;
  std::string name;
  bool chosen = false;
};

struct RequestDraft {
  std::string message;
  std::vector<FriendChoice> friends;
};

struct PostDraft {
  std::string caption;
  std::string link;
};

/// What the social network's client has to ask the player.
class SocialSheets : public Service {
public:
  /// Nothing when the player cancels.
  using OnName = std::function<void(const std::optional<std::string>& name)>;
  /// None when the player cancels.
  using OnRecipients = std::function<void(const std::vector<std::string>& ids)>;
  using OnConfirmed = std::function<void(bool confirmed)>;

  virtual void askName(const engine::Scope& owner, OnName onName) = 0;
  virtual void pickRecipients(const RequestDraft& draft, const engine::Scope& owner, OnRecipients onRecipients) = 0;
  virtual void confirmPost(const PostDraft& draft, const engine::Scope& owner, OnConfirmed onConfirmed) = 0;
};

}  // namespace device
