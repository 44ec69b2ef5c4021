/*
 * Keeps the requested sheets in a queue whose front is the one on the screen, with `view_` as its
 * picture. `tell` and `show` only fill in a sheet and pass it to `present`; each answer comes back
 * through `finishFirst`, which moves the queue on.
 */
#include "device/desktop/Sheets.h"

#include "device/desktop/SheetView.h"

namespace device {

Sheets::Sheets(engine::Group& layer, std::string deviceLanguage)
    : layer_(layer), deviceLanguage_(std::move(deviceLanguage)) {}

Sheets::~Sheets() {
  // The view's callback holds `this`, so the view must not outlive it.
  view_.remove();
}

void Sheets::followLanguage(const engine::Scope& owner, std::function<std::string()> languageCode) {
  game_ = owner.lifetime();
  gameLanguage_ = std::move(languageCode);
}

std::string Sheets::say(const Phrase& phrase) const {
  const auto language = game_.alive() ? gameLanguage_() : deviceLanguage_;
  return language == "ja" ? phrase.japanese : phrase.english;
}

void Sheets::present(Sheet sheet, const engine::Scope& owner, OnSheetAnswer onAnswer) {
  queue_.push_back({std::move(sheet), owner.guard(std::move(onAnswer))});
  if (queue_.size() == 1) openFirst();
}

void Sheets::tell(Sheet sheet, const engine::Scope& owner, std::function<void()> onClosed) {
  sheet.buttons = {say(kOk)};
  sheet.backButton = 0;
  present(std::move(sheet), owner, [onClosed = std::move(onClosed)](const SheetAnswer&) { onClosed(); });
}

void Sheets::show(Alert alert, const engine::Scope& owner, OnButton onButton) {
  Sheet sheet{.title = std::move(alert.title), .body = std::move(alert.message), .buttons = std::move(alert.buttons)};
  // With two or more buttons the back key answers nothing, as no choice is implied.
  if (sheet.buttons.size() <= 1) sheet.backButton = 0;
  if (sheet.buttons.empty()) sheet.buttons = {say(kOk)};
  present(std::move(sheet), owner,
          [onButton = std::move(onButton)](const SheetAnswer& answer) { onButton(answer.button); });
}

void Sheets::openFirst() {
  view_ = layer_.add<SheetView>(queue_.front().sheet, [this](const SheetAnswer& answer) { finishFirst(answer); });
}

void Sheets::finishFirst(const SheetAnswer& answer) {
  const auto onAnswer = std::move(queue_.front().onAnswer);
  queue_.pop_front();
  view_.remove();
  // The next sheet opens before the callback runs. A sheet presented by the callback then either
  // waits behind it or, with the queue empty, is opened by `present` alone and not twice.
  if (!queue_.empty()) openFirst();
  onAnswer(answer);
}

}  // namespace device
