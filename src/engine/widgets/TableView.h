#pragma once

#include "engine/widgets/ScrollView.h"

namespace engine {

/// A scrolling list of rows of one height. A row is drawn when it first comes into view.
class TableView : public Fluent<TableView, ScrollView> {
public:
  /// Draws a row, counted from 0, into a group whose origin is the row's top left corner.
  using RowRenderer = std::function<void(Group& row, int index)>;

  TableView(Stage& stage, Box box, int rowCount, double rowHeight, RowRenderer renderRow);

private:
  void renderRowsInView();

  int rowCount_;
  int rendered_ = 0;
  double rowHeight_;
  RowRenderer renderRow_;
};

}  // namespace engine
