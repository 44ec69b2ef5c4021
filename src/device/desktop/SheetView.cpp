/*
 * Builds a whole sheet in its constructor: the sections are stacked on the page from the top down,
 * and their total height then sets the size of the board behind them. Afterwards typing and
 * ticking lead to `refresh`, while taps on buttons, Enter and the back key all lead to `press`.
 * That is the one gate for answers: it decides whether the press counts, takes down the answer and
 * fades the sheet out. Removing the view is left to whoever receives the answer.
 */
#include "device/desktop/SheetView.h"

#include <algorithm>
#include <cmath>

#include "engine/Stage.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/ScrollView.h"

namespace device {

using namespace engine;
using namespace look;

namespace {

constexpr double kPageWidth = 300;
constexpr double kMargin = 22;
constexpr double kMarginBelowRibbon = 29;
/// What the margins, the ribbon and some air take of the screen's height.
constexpr double kSurround = 82;
constexpr double kGap = 9;
constexpr double kPlatePadding = 7;
constexpr double kHeadlineHeight = 26;
constexpr double kEntryHeight = 28;
constexpr double kRowHeight = 24;
constexpr double kButtonHeight = 30;

Box pageBox(double top, double height) {
  return Box::at({-kPageWidth / 2, top}, {kPageWidth, height});
}

std::string trimmed(std::string_view text) {
  // Decoded first, so that the ideographic space is compared as one character and not as bytes. In
  // a text of blanks alone the search gives `npos`, which wraps to 0 with the + 1 and erases
  // everything.
  auto letters = decodeUtf8(text);
  constexpr char32_t kBlanks[] = U" \u3000";
  letters.erase(letters.find_last_not_of(kBlanks) + 1);
  return encodeUtf8(letters.erase(0, letters.find_first_not_of(kBlanks)));
}

}  // namespace

SheetView::SheetView(Stage& stage, const Sheet& sheet, OnSheetAnswer onAnswer)
    : Fluent(stage), onAnswer_(std::move(onAnswer)), board_(add<Group>()), page_(board_.add<Group>()) {
  at(stage.screen.center());
  add<Rectangle>(stage.screen.visibleSize(), mix(kInk, kBlack, 0.6f).withAlpha(0.6f)).toBack();
  swallowInput();
  // Before the page, so that a text field on it hears the keys first.
  listenToKeys(sheet.backButton);

  const double topMargin = sheet.title.empty() ? kMargin : kMarginBelowRibbon;
  // `fillPage` has to run before the board is drawn, as only it knows the height. With a title and
  // 200 of content the board is 29 + 200 + 22 = 251 high, and the page runs from -96.5 to 103.5,
  // which is 22 above the lower edge.
  const Vec2 size{kPageWidth + 2 * kMargin, topMargin + fillPage(sheet) + kMargin};
  addBoard(board_, size);
  page_.at(0, topMargin - size.y / 2).toFront();
  if (!sheet.title.empty()) {
    addRibbon(board_, {0, 3 - size.y / 2}, sheet.title, kPageWidth - 30);
    board_.y = 4;
  }
  refresh();
  appear();
}

/// The sections that can be of any length share what the others leave; what one does not need goes to the next.
double SheetView::fillPage(const Sheet& sheet) {
  const double limit = stage().screen.height - kSurround - kButtonHeight - (sheet.entry ? kEntryHeight + kGap : 0);
  int sharers = !sheet.body.empty() + !sheet.quote.empty() + !sheet.choices.empty();
  double top = 0;
  // Call it once for each section counted in `sharers`, in order, since each call uses up one
  // share. With a limit of 300 and `top` at 35, three sections start with 265 / 3 - 9 = 79. If the
  // body needs only 20, `top` becomes 64 and the quote may take 236 / 2 - 9 = 109.
  const auto share = [&] { return (limit - top) / sharers-- - kGap; };

  if (!sheet.headline.empty()) top += addHeadline(sheet.headline, top) + kGap;
  if (!sheet.body.empty()) top += addBody(sheet.body, top, share()) + kGap;
  if (!sheet.quote.empty()) top += addQuote(sheet.quote, top, share()) + kGap;
  if (!sheet.choices.empty()) top += addChoices(sheet.choices, top, share()) + kGap;
  if (sheet.entry) top += addEntry(*sheet.entry, top) + kGap;
  return top + addButtons(sheet.buttons, top);
}

double SheetView::addHeadline(const std::string& headline, double top) {
  const Box box = pageBox(top, kHeadlineHeight);
  page_.add<Rectangle>(box.size(), kHinoki.withAlpha(0.7f)).rounded(kHeadlineHeight / 2).at(box.center());
  page_.add<Text>(headline, TextStyle{.font = kFont, .size = 15, .fill = kInk, .maxWidth = kPageWidth - 24})
      .at(box.center());
  return kHeadlineHeight;
}

double SheetView::addBody(const std::string& body, double top, double room) {
  const TextStyle style{.font = kFont, .size = 13, .fill = kInk, .width = kPageWidth, .maxHeight = room};
  return page_.add<Text>(body, style).anchored(anchor::top).at(0, top).height();
}

double SheetView::addQuote(const std::string& quote, double top, double room) {
  const TextStyle style{.font = kFont,
                        .size = 11,
                        .fill = kWalnut,
                        .width = kPageWidth - 2 * kPlatePadding,
                        .maxHeight = room - 2 * kPlatePadding};
  // The plate's height follows from the wrapped text, so the text is made first and the plate then
  // goes behind it.
  const double height = page_.add<Text>(quote, style).anchored(anchor::top).at(0, top + kPlatePadding).height();
  auto& plate = addPlate(page_, pageBox(top, height + 2 * kPlatePadding));
  plate.toBack();
  return plate.height();
}

double SheetView::addEntry(const Sheet::TextEntry& entry, double top) {
  const Box box = Box::around(pageBox(top, kEntryHeight).center(), {220, kEntryHeight});
  TextStyle style{.font = kFont, .size = 14, .fill = kInk, .align = Align::left};
  addPlate(page_, box).stroked(1.1, kCedar).fill = kWhite;
  field_ = page_.add<TextField>(box.size() - Vec2{4, 4}, style, entry.maxLength).at(box.center());
  field_->edited.connect(*this, [this] { refresh(); });
  // Enter may arrive here or through `listenToKeys`. Both end in `press`, which lets only the
  // first one through.
  field_->submitted.connect(*this, [this] { press(0); });

  style.fill = kCedar.withAlpha(0.55f);
  placeholder_ = page_.add<Text>(entry.placeholder, style).anchored(anchor::left).at(box.left + 14, box.center().y);
  return kEntryHeight;
}

double SheetView::addChoices(const std::vector<Sheet::Choice>& choices, double top, double room) {
  constexpr int kColumns = 2;
  const Vec2 cell{kPageWidth / kColumns, kRowHeight};
  const double needed = kRowHeight * ((choices.size() + kColumns - 1) / kColumns);
  // Half a row at the lower edge shows that there is more.
  const double height = needed <= room ? needed : (std::floor(room / kRowHeight - 0.5) + 0.5) * kRowHeight;
  const Box box = pageBox(top, height);
  addPlate(page_, box);
  auto& list = page_.add<ScrollView>(ScrollOptions{.box = box, .hasScrollBar = true});
  for (const auto& choice : choices) {
    // The row's index in `rows_` equals that of its choice in the sheet, and `answerWith` reports
    // it as the picked place.
    const auto place = rows_.size();
    auto& row = list.content().add<ChoiceRow>(choice.label, cell, choice.picked);
    row.at((place % kColumns + 0.5) * cell.x, (place / kColumns + 0.5) * cell.y);
    row.toggled.connect(*this, [this] { refresh(); });
    rows_.emplace_back(row);
  }
  list.scrollToPosition(0, 0ms);
  return height;
}

double SheetView::addButtons(const std::vector<std::string>& labels, double top) {
  constexpr double kLift = 3;
  const int count = static_cast<int>(labels.size());
  // Two buttons keep the pitch of 140. Three get 309 / 3 = 103 and are 94 wide, which fills the
  // page exactly: 3 * 103 - 9 = 300. The `max` avoids a division by zero when there are no labels.
  const double pitch = std::min(140.0, (kPageWidth + kGap) / std::max(count, 1));
  for (int index = 0; index < count; ++index) {
    auto& button = page_.add<PillButton>(labels[index], Vec2{pitch - kGap, kButtonHeight},
                                         index == 0 ? kMatcha : mix(kHoney, kCedar, 0.5f));
    button.at((index - (count - 1) / 2.0) * pitch, top + kLift + kButtonHeight / 2);
    button.onTap([this, index] { press(index); });
    if (index == 0) mainButton_ = button;
  }
  return kLift + kButtonHeight + kLift;
}

void SheetView::listenToKeys(std::optional<int> backButton) {
  // `backButton` is captured by value, as the sheet is only lent to the constructor. Without one
  // the key does nothing but still counts as handled.
  stage().input.backKey.connect(*this, [this, backButton] {
    if (backButton) press(*backButton);
    return true;
  });
  stage().input.keyPressed.connect(*this, [this](Key key) {
    if (key == Key::enter) press(0);
    return true;
  });
  stage().input.typed.connect(*this, [](std::string_view) { return true; });
}

/// A sheet takes no answer while it comes in, when a tap or a key was still meant for what lay there before.
void SheetView::appear() {
  // Deferred, so that the touch that opened the sheet is cancelled only after its own event has
  // been dealt with.
  stage().defer(*this, [this] { stage().input.cancelTouch(); });
  board_.fadesAsOne = true;
  tweenFrom({.alpha = 0, .time = 120ms});
  board_.tweenFrom(
      {.scale = 0.85, .time = 220ms, .ease = Ease::outBack, .onComplete = [this] { takesAnswer_ = true; }});
}

void SheetView::press(int button) {
  // Only the main button needs a complete sheet; the others, such as one that cancels, work with
  // an empty entry too.
  if (!takesAnswer_ || (button == 0 && !isComplete())) return;
  // Closed at once, or a second tap during the fade would answer again.
  takesAnswer_ = false;
  // The answer is put together now and bound to a copy of the callback, so later changes do not
  // reach it.
  tweenTo({.alpha = 0, .time = 100ms, .onComplete = std::bind_front(onAnswer_, answerWith(button))});
}

SheetAnswer SheetView::answerWith(int button) const {
  SheetAnswer answer{.button = button, .text = field_ ? trimmed(field_->text()) : ""};
  for (std::size_t place = 0; place < rows_.size(); ++place) {
    if (rows_[place]->isPicked()) answer.picked.push_back(place);
  }
  return answer;
}

bool SheetView::isComplete() const {
  const SheetAnswer answer = answerWith(0);
  // A part that the sheet lacks counts as complete. An entry of blanks alone does not, because the
  // text is compared after trimming.
  return (!field_ || !answer.text.empty()) && (rows_.empty() || !answer.picked.empty());
}

void SheetView::refresh() {
  // This looks at the untrimmed text: a single blank hides the placeholder while the main button
  // stays pale.
  if (placeholder_) placeholder_->isVisible = field_->text().empty();
  if (mainButton_) mainButton_->alpha = isComplete() ? 1 : 0.45;
}

}  // namespace device
