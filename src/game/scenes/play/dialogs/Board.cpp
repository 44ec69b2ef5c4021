/*
 * Builds the board that dialogs share. The frame image is added first, because addCloseBtn takes
 * the front child as the board's picture.
 */
#include "game/scenes/play/dialogs/Board.h"

#include "engine/Stage.h"

namespace game {

Group& addBoard(Group& dialog, std::string_view frame) {
  auto& board = dialog.add<Group>().at(dialog.stage().screen.center());
  board.add<Image>(gameUiFrame(dialog, frame));
  return board;
}

Button& addCloseBtn(Group& board) {
  return addCloseButton(board, *board.children().front());
}

}  // namespace game
