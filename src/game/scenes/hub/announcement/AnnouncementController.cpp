#include "game/scenes/hub/announcement/AnnouncementController.h"

#include "engine/widgets/ScrollView.h"
#include "game/scenes/hub/HubParams.h"
#include "game/ui/Controls.h"

namespace game {
namespace {

constexpr double kColumnWidth = 260;
constexpr Box kPage = Box::around({}, {kColumnWidth + 16, 180});

/// A message that would overrun the board is set smaller and, if that is not enough, scrolls.
void addMessage(Group& board, const std::string& message) {
  auto& text = addText(board, message, primary(20, kInk).wrapped(kColumnWidth));
  if (text.height() > kPage.height()) text.setStyle(primary(14, kInk).wrapped(kColumnWidth));
  if (text.height() <= kPage.height()) return;

  auto& page = board.add<engine::ScrollView>(engine::ScrollOptions{.box = kPage, .hasScrollBar = true});
  page.content().insert(text.anchored(anchor::top).at(kPage.width() / 2, 0));
}

}  // namespace

void AnnouncementController::createScene() {
  addDimLayer(*this, 0.5);
  auto& board = add<Group>().at(screen.center());
  const auto& box = board.add<Image>(gameUiFrame(board, "big_box"));
  addMessage(board, params<AnnouncementParams>()->message);
  answerWith(addCloseButton(board, box), [this] { hide(); });
}

}  // namespace game
