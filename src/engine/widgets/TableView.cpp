#include "engine/widgets/TableView.h"

namespace engine {

TableView::TableView(Stage& stage, Box box, int rowCount, double rowHeight, RowRenderer renderRow)
    : Fluent(stage, ScrollOptions{.box = box, .scrollLength = rowCount * rowHeight, .hasScrollBar = true}),
      rowCount_(rowCount),
      rowHeight_(rowHeight),
      renderRow_(std::move(renderRow)) {
  scrollToPosition(0, 0ms);
  renderRowsInView();
  everyFrame([this] { renderRowsInView(); });
}

void TableView::renderRowsInView() {
  // One row ahead, since the content may move again before the next look.
  for (; rendered_ < rowCount_ && (rendered_ - 1) * rowHeight_ < height() - getContentPosition(); ++rendered_) {
    renderRow_(content().add<Group>().at(0, rendered_ * rowHeight_), rendered_);
  }
}

}  // namespace engine
