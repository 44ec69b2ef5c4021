#pragma once

#include <gmock/gmock.h>

#include "game/db/Journal.h"
#include "game/db/Queries.h"
#include "game/ui/Ui.h"
#include "support/game/Belongings.h"

namespace game {

/// A player at the hub who is about to spend something.
class ShopRig : public GameRig {
public:
  explicit ShopRig(RigOptions options = {}) : GameRig(std::move(options)) { launchToHub(); }

  /// Taps, and lets what follows come to rest.
  void press(std::string_view name) {
    tapObject(name);
    wait(1200ms);
  }

  void openStore() {
    open(scene::storeController);
    wait(1s);
  }

  /// Two taps in quick succession, on the same spot.
  void doubleTap(std::string_view name) {
    const Vec2 spot = object(name).contentBounds().center();
    tap(spot);
    tap(spot);
    wait(1200ms);
  }

  /// Whether the text is shown inside the object of that name.
  bool reads(std::string_view name, std::string_view words) const {
    return std::ranges::count(shown<Text>(&object(name)), words, &Text::text) > 0;
  }

  std::vector<std::string> toasts() const { return game().ui.toasts.shown(); }
  ChangeSet journal() const { return getAllOperations(db()); }

  std::ptrdiff_t timesTracked(const device::DesignEvent& event) const {
    return std::ranges::count(phone.analytics.designEvents, event);
  }
};

}  // namespace game
