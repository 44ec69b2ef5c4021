#pragma once

#include <gmock/gmock.h>

#include "game/db/Journal.h"
#include "game/db/Queries.h"
#include "game/online/ParseHelper.h"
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

  /// Sends the journal to the backend, which leaves there only what is not worth sending alone.
  void pushJournal() {
    game().backend.pusher.pushChanges();
    ASSERT_TRUE(waitUntil([&] { return !journal().isWorthSending(); }));
  }

  /// Sends the journal, and expects the backend to hold the same balances at the next sign-in.
  void expectBackendAgrees() {
    const double coins = db().getTotalCoin();
    const int diamonds = db().getTotalDiamond();
    const int palPoints = db().getTotalPalPoint();
    pushJournal();
    launchToHub();
    EXPECT_EQ(state().loginUser->coin, coins);
    EXPECT_EQ(state().loginUser->diamond, diamonds);
    EXPECT_EQ(state().loginUser->palPoint, palPoints);
  }

  std::ptrdiff_t timesTracked(const device::DesignEvent& event) const {
    return std::ranges::count(phone.analytics.designEvents, event);
  }
};

}  // namespace game
