/*
 * Builds the options page in one group whose origin lies on the screen's right edge, so that
 * moving this group slides the whole page. The constructor lays paper and cloth first and then the
 * rows on top, each at a negative x to the left of the edge. Presses on the switches leave as
 * signals, while the two buttons are public for the owner to attach its handlers.
 */
#include "game/scenes/hub/settings/SettingsView.h"

#include "engine/widgets/RadioSwitch.h"
#include "game/i18n/I18n.h"
#include "game/ui/Controls.h"

namespace game {
namespace {

constexpr double kRowX = -192;
constexpr double kRowDistance = 50;
constexpr char kCredit[] = "Music and SFX by: the Tamberlo team\nInstruments: TimGM6mb by Tim Brechbill";

/// How far the page swings past its place as it comes in; the cloth behind it reaches that far beyond the screen.
constexpr double kOvershoot = 320;

}  // namespace

SettingsView::SettingsView(engine::Stage& stage, const I18n& i18n, bool isMusicOn, bool isSoundOn)
    : Fluent(stage), i18n_(i18n), sheet_(stage.assets.sheet("gameOptions/gameOptions_ui")) {
  addDimLayer(*this, 0.588);
  slideGroup_ = add<Group>().at(stage.screen.right(), 0);
  addPaper();

  const double middle = stage.screen.center().y;
  // The rows are set out from the middle of the screen: at a height of 320 the title stands at 45,
  // the music at 110, the sound at 160 and the language at 210.
  auto& title = addRow(middle - 2 * kRowDistance - 15, "title_bar");
  addText(title, i18n("options"), primary(25).embossed().fitted(160)).at(0, -1);
  backBtn = addButton(title, sheet_, "btn_back_on", "btn_back").at(102, 0).named("backBtn");

  addSwitches(middle - kRowDistance, "music", isMusicOn, musicPressed);
  addSwitches(middle, "sound", isSoundOn, soundPressed);
  auto& language = addSection(middle + kRowDistance, "language");
  languageBtn = addButton(language, sheet_, "language_bar", "language_press", i18n("translatedlanguage"))
                    .at(56, 0)
                    .named("languageBtn");
  addText(*slideGroup_, kCredit, primary(10, BROWNCOLOR).embossed().fitted(260)).at(kRowX, stage.screen.height - 35);
}

void SettingsView::slideOut() {
  // The group already stands at its final place, so the tween starts from the hidden x and swings
  // out to it.
  slideGroup_->tweenFrom({.x = hiddenX(), .time = 400ms, .ease = Ease::outElastic});
}

void SettingsView::slideIn() {
  slideGroup_->tweenTo({.x = hiddenX(), .time = 300ms});
}

double SettingsView::hiddenX() const {
  // The page hangs to the left of its origin, so the origin has to go far past the edge: a visible
  // width of 480 puts it 730 beyond.
  return stage().screen.right() + stage().screen.visibleWidth() + 250;
}

void SettingsView::addPaper() {
  const double bottom = stage().screen.height;
  const Frame paper = sheet_["paper"], cloth = sheet_["paper_texture"];
  for (double top = 0; top < bottom; top += paper.size.y) {
    slideGroup_->add<Image>(paper).anchored(anchor::topRight).at(0, top);
  }
  for (double top = 0; top < bottom; top += cloth.size.y) {
    // The strip is placed by its middle, hence the half height, whereas the paper above is placed
    // by its top corner.
    addTileStrip(*slideGroup_, cloth, -cloth.size.x, kOvershoot).at(0, top + cloth.size.y / 2);
  }
}

Group& SettingsView::addRow(double rowY, std::string_view frame) {
  auto& row = slideGroup_->add<Group>().at(kRowX, rowY);
  row.add<Image>(sheet_[frame]);
  return row;
}

Group& SettingsView::addSection(double rowY, const std::string& key) {
  auto& row = addRow(rowY, "section_bar");
  addText(row, i18n_(key), primary(20, kInk).fitted(102)).anchored(anchor::left).at(-110, -1);
  return row;
}

void SettingsView::addSwitches(double rowY, const std::string& key, bool isOn, engine::Signal<bool>& pressed) {
  auto& row = addSection(rowY, key);
  // One round makes the "on" button and one the "off" button. With isOn false the second is the
  // chosen one, since means equals isOn there.
  for (const bool means : {true, false}) {
    auto& radio = row.add<engine::RadioSwitch>(sheet_["btn_on"], sheet_["btn_off"], means == isOn)
                      .at(means ? 26 : 86, 0)
                      .named(key + (means ? "On" : "Off"));
    radio.labelled(i18n_(means ? "on" : "off"), primary(15));
    // The signal is held by reference, which holds because it is a member of this same view; means
    // is copied, as the loop variable is gone by the time of a press.
    radio.pressed.connect(*this, [&pressed, means] { pressed.emit(means); });
  }
}

}  // namespace game
