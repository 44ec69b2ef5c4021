#pragma once

#include "game/config/Edition.h"
#include "game/ui/Display.h"

namespace game {

class I18n;

/// The restaurant's sliding doors: the splash screen, and the curtain behind which one screen replaces another.
class Doors {
public:
  Doors(Group& layer, const I18n& i18n, Edition edition);

  /// Shuts the doors at once, and shows loading messages on them.
  void renderDoorsWithLogo();

  /// Shuts the doors at once, and shows the enter button. The first tap anywhere calls `onEnter` and opens them.
  void renderDoorsWithLogo(const engine::Scope& owner, std::function<void()> onEnter);

  /// Slides the doors shut, and calls back a moment later. Does nothing before the doors were first shown.
  void closeDoor(const engine::Scope& owner, std::function<void()> onClosed = {});
  void openDoor();

  /// True once the player has tapped to enter.
  bool isFirstSplashClose() const { return isFirstSplashClose_; }

  /// False while any of the doors is seen.
  bool isOpen() const;

private:
  void build();
  void shutAtOnce();
  void slideTo(double left, double right);
  void enter(Ref<Group> button, const std::function<void()>& onEnter);

  Ref<Group> layer_;
  const I18n& i18n_;
  bool isJapan_;
  Ref<Image> leftDoor_, rightDoor_, logo_;
  Ref<Group> loadingStrip_;
  Ref<Text> loadingText_;
  engine::Timer messageTimer_;
  bool isFirstSplashClose_ = false;
};

}  // namespace game
