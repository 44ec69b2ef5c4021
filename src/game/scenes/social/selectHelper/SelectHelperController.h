#pragma once

#include "game/scenes/Dialog.h"
#include "game/scenes/social/selectHelper/SelectHelperView.h"

namespace game {

/// Before a day, lets the player borrow a helper and shows how friends have done on the stage. The tutorial ends here.
class SelectHelperController : public Dialog {
public:
  using Dialog::Dialog;

  void createScene() override;
  void enterScene() override;
  void onBackKey() override {
    answer([this] { close(); });
  }

private:
  void armButtons();
  bool helperOnTap(std::size_t index, const engine::Touch& touch);
  void choose(const HelperRecord& helper);
  void showTutorial();
  void endTutorialIfDone();
  void close();

  std::vector<HelperRecord> helpers_;
  Ref<SelectHelperView> view_;
  engine::Timer tutorialTimer_;
};

}  // namespace game
