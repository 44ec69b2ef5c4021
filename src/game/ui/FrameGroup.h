#pragma once

#include <optional>

#include "game/ui/ProgressBar.h"

namespace game {

class DbManager;
class Tutorial;

/// The HUD that frames every screen outside the play day: balances, level, the sensei's portrait, the store button and
/// the stamina bar. Until it is built, showing, hiding and refreshing it do nothing.
class FrameGroup {
public:
  FrameGroup(Group& layer, DbManager& db, Tutorial& tutorial) : layer_(layer), db_(db), tutorial_(tutorial) {}

  /// Draws the HUD; only the first call of a run does anything.
  void build();
  bool isBuilt() const { return static_cast<bool>(root_); }

  /// The stamina bar includes its plus. Whether the tutorial allows a tap is the listener's to ask.
  engine::Signal<> storeBtnTapped, staminaBarTapped, portraitTapped;

  /// Shows the saved balances, level, experience and stamina. A balance that changed pulses.
  void refreshResources();
  void refreshStamina();

  /// The seconds until the next stamina point; none while the stamina is full, which awaits none.
  void setCoolDownClock(std::optional<std::int64_t> seconds);

  /// Changes to another portrait of the senseis' atlas.
  void setSenseiPhoto(std::string_view imgName);

  void showFrameGroup(bool showStamina, bool showStoreBtn);
  void hideFrameGroup();
  void hideStaminaBar();
  void hideStoreBtn();

  /// False while it is hidden or on its way in or out.
  bool isShown() const { return root_ && root_->xScale == 1; }

  Ref<Text> palPointText, coinCountText, diamondCountText, levelCircleText, staminaNumText, coolDownClock;
  Ref<ProgressBar> xpBar;
  Ref<Group> senseiPhotoGroup, storeBtnGroup, staminaBarGroup;
  Ref<Image> senseiPhoto;
  Ref<Button> storeBtn;

private:
  void buildLevel(Group& bottom, const ImageSheet& sheet);
  void buildBalances(Group& bottom, const ImageSheet& sheet);
  void buildStore(Group& bottom, const ImageSheet& sheet);
  void buildStamina(Group& top, const ImageSheet& sheet);

  Ref<Group> layer_, root_;
  DbManager& db_;
  Tutorial& tutorial_;
  /// Whether the part was last asked to show. One on its way out takes no more taps: the store button fades while a
  /// draw of the capsule machine starts, and must not take the player away from it.
  bool isStoreBtnWanted_ = true, isStaminaBarWanted_ = true;
};

}  // namespace game
