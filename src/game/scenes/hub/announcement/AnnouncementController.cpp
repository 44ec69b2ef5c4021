#include "game/scenes/hub/announcement/AnnouncementController.h"

#include "engine/widgets/ScrollView.h"
#include "game/i18n/I18n.h"
#include "game/scenes/hub/HubParams.h"
#include "game/ui/Bounce.h"
#include "game/ui/Controls.h"
#include "game/ui/Style.h"

namespace game {
namespace {

/// The column keeps clear of the board's frame and of the sprigs in its corners.
constexpr double kColumnWidth = 232;
constexpr double kLargeLetters = 20, kSmallLetters = 14;

/// Nine whole lines of the small letters, so that the last one at rest is never cut through.
constexpr double kPageLines = 9;
constexpr Box kPage{-kColumnWidth / 2 - 4, -82, kColumnWidth / 2 + 4, -82 + kPageLines* kSmallLetters * 1.2};

/// While more of the text lies below, an arrow under the page says so.
void addMoreBelowCue(Group& board, engine::ScrollView& page, double textHeight) {
  auto& cue = board.add<Image>(gameUiFrame(board, "premium_arrow")).scaled(0.4).named("moreBelow");
  cue.at(0, kPage.bottom + 12);
  setBouncy(cue, 0.1);
  const double end = kPage.height() - textHeight;
  page.scrolled.connect(cue, [&cue, &page, end] { cue.isVisible = page.getContentPosition() > end + 1; });
}

/// A message that would overrun the page is set smaller and, if that is not enough, scrolls.
void addMessage(Group& board, const std::string& message) {
  auto& text = addText(board, message, primary(kLargeLetters, kInk).wrapped(kColumnWidth));
  if (text.height() > kPage.height()) text.setStyle(primary(kSmallLetters, kInk).wrapped(kColumnWidth));
  if (text.height() <= kPage.height()) return;

  auto& page = board.add<engine::ScrollView>(engine::ScrollOptions{.box = kPage, .hasScrollBar = true});
  page.content().insert(text.anchored(anchor::top).at(kPage.width() / 2, 0));
  page.scrollToPosition(0, 0ms);
  addMoreBelowCue(board, page, text.height());
}

}  // namespace

void AnnouncementController::createScene() {
  addDimLayer(*this, 0.5);
  auto& board = add<Group>().at(screen.center());
  const auto& box = board.add<Image>(gameUiFrame(board, "big_box"));
  auto& title = board.add<Group>().at(0, -box.height() / 2 + 12);
  title.add<Image>(stage().assets.sheet("game/game_ui_2")["notice_ribbon"]);
  newOutlineText(title, i18n("notice"), primary(17).outlined(2.5, kInk).fitted(120)).at(10, -4);
  addMessage(board, params<AnnouncementParams>()->message);
  answerWith(addCloseButton(board, box), [this] { hide(); });
}

}  // namespace game
