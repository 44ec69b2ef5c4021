#pragma once

#include <gmock/gmock.h>

#include "game/db/Journal.h"
#include "game/db/Queries.h"
#include "game/scenes/play/DayResult.h"
#include "game/scenes/play/gamePlay/GamePlayController.h"
#include "game/ui/Ui.h"
#include "support/game/Player.h"

namespace game {

/// A player at the hub with 1000 coins, 20 diamonds, 20 stamina, an empty journal and nothing on the menu.
class DayFixture : public testing::Test, public GameRig {
protected:
  /// The shrimp nigiri: rice and shrimp, for 80 coins.
  static constexpr char kShrimp[] = "ingredient_12", kNigiri[] = "rice_shrimp";

  DayFixture() {
    launchToHub();
    db().run("UPDATE itemTable SET unlocked = 0, learned = 0, inUse = 0, quantity = 0");
    db().run("DELETE FROM parseCacheTable");
    db().dbSettings.totalCoin = 1000;
    db().dbSettings.totalDiamond = 20;
    db().set(&DbSettings::totalStamina, 20);
  }

  void offerShrimp(int portions = 200) { putOnMenu(*this, "nigiri_2", portions); }

  /// One dish of each kind.
  void offerFourKinds() {
    for (const char* dish : {"nigiri_1", "temaki_105", "hosomaki_156", "gunkan_82"}) putOnMenu(*this, dish, 200);
  }

  /// Enters a stage, with that target if one is given, and gets past the booster dialog.
  void openShop(const char* regionId, std::optional<int> target = {}, std::optional<HelperRecord> helper = {}) {
    if (target) db().run("UPDATE regionTable SET target = ? WHERE regionId = ?", *target, regionId);
    player.enterStage(regionId, std::move(helper));
    player.answerDialog();
  }

  Player::Order waitForOrder() {
    if (!waitUntil([this] { return !player.orders().empty(); }, 60s)) throw std::runtime_error("Nobody orders.");
    return player.orders().front();
  }

  void serveNextOrder() {
    const auto order = waitForOrder();
    player.cook(order.imgName);
    player.dragDishTo(order.guest);
  }

  PlayDay& day() const { return dynamic_cast<GamePlayController&>(*scenes().current()).day(); }
  double score() const { return day().state.score; }
  int secondsLeft() const { return day().state.clock.secondsLeft(); }
  int stockOf(std::string_view itemId) const { return getItem(db(), itemId)->quantity; }
  ChangeSet journal() const { return getAllOperations(db()); }

  int countEvents(std::string_view id) const {
    return static_cast<int>(std::ranges::count(phone.analytics.designEvents, id, &device::DesignEvent::id));
  }

  Player player{*this};
};

}  // namespace game
