/*
 * Builds a portrait card whose look depends on two flags of its record, unlocked and inUse, and on
 * the focus, which the caller passes in and the card doesn't store. A sensei that isn't unlocked
 * shows a question mark and a lock, and gets neither info nor hire button when focused. The seal
 * follows inUse alone.
 */
#include "game/scenes/kitchen/sensei/SenseiCard.h"

#include "game/i18n/I18n.h"
#include "game/ui/Controls.h"
#include "game/ui/ProgressBar.h"

namespace game {
namespace {

constexpr double kUnfocusedScale = 0.8;
constexpr Millis kFocusTime = 200ms;

/// Senseis gain no experience.
constexpr int kLevel = 1;

}  // namespace

SenseiCard::SenseiCard(engine::Stage& stage, const I18n& i18n, SenseiRecord sensei)
    : Fluent(stage), sensei_(std::move(sensei)) {
  const ImageSheet sheet = stage.assets.sheet(kSenseiUiSheet);
  // A card in use starts out as if focused, at full size and with its info shown.
  named(sensei_.itemId).scaled(sensei_.inUse ? 1 : kUnfocusedScale);
  add<Image>(sheet["character_frame"]);
  if (sensei_.unlocked) {
    add<Image>(sheet[sensei_.imgName]);
    add<Image>(sheet["name_bar"]).at(0, 70);
    addText(*this, sensei_.name, primary(20).fitted(92)).at(0, 67);
  } else {
    addText(*this, "?", primary(80, kInk)).at(0, -12);
    add<Image>(sheet["name_bar"]).at(0, 70);
    add<Image>(sheet["lock"]).at(0, 66);
  }
  // Pressed on the frame's corner, clear of the face.
  hiredSeal_ = add<Group>().at(56, -56).rotated(-12);
  hiredSeal_->add<Image>(sheet["hired_seal"]);
  addText(*hiredSeal_, i18n("hired"), primary(12, Color::hex(0xfff4dc)).outlined(1.5, Color::hex(0x8f2018)).fitted(40));
  hiredSeal_->isVisible = sensei_.inUse;
  hireBtn =
      addButton(*this, stage.assets.sheet(kGameUiSheet), "btn_square_short_on", "btn_square_short_off", i18n("hire"));
  hireBtn->at(0, 39).withAlpha(0).named("hireBtn");
  renderInfoGroup(i18n, sheet);
}

void SenseiCard::renderInfoGroup(const I18n& i18n, const ImageSheet& sheet) {
  Group& info = *(infoGroup_ = add<Group>().at(0, 97));
  info.isVisible = sensei_.inUse;
  const BarOptions bar{.width = 77,
                       .height = 9,
                       .baseImg = sheet["exp_bar"],
                       .fillImg = sheet["progress"],
                       .mask = "assets/images/sensei/mask/masking.png",
                       .disableBarText = true};
  info.add<ProgressBar>(bar).at(20, 0);
  info.add<Image>(sheet["lvl_bar"]).at(-38, 0);
  addText(info, "lvl " + std::to_string(kLevel), primary(10, kInk)).at(-40, 0);

  auto& skill = info.add<Group>().anchoredOnChildren().at(0, 24);
  // The icon ends at x 0 and the text starts at 4, so the two keep their gap however wide either
  // is.
  skill.add<Image>(gameUiFrame(*this, sensei_.skill)).scaled(0.85).anchored(anchor::right);
  addText(skill, i18n(sensei_.skill), primary(12).outlined(1, kInk).fitted(100)).anchored(anchor::left).at(4, 0);
}

void SenseiCard::setFocused(bool isFocused) {
  tweenTo({.scale = isFocused ? 1 : kUnfocusedScale, .time = kFocusTime});
  infoGroup_->isVisible = isFocused && sensei_.unlocked;
  // An unlocked sensei already in use shows its info on focus, but has nothing left to hire.
  showHireBtn(isFocused && sensei_.unlocked && !sensei_.inUse);
}

void SenseiCard::setInUse(bool inUse) {
  hiredSeal_->isVisible = sensei_.inUse = inUse;
  // Passing false doesn't bring the button back; the next setFocused(true) does, if the sensei is
  // unlocked.
  if (inUse) showHireBtn(false);
}

void SenseiCard::showHireBtn(bool isShown) {
  // Takes effect at once, while the fade needs 200ms, so a vanishing button can't be pressed.
  hireBtn->setEnabled(isShown);
  hireBtn->tweenTo({.alpha = isShown ? 1 : 0, .time = kFocusTime});
}

}  // namespace game
