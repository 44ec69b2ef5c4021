#pragma once

#include "device/desktop/Sheet.h"
#include "device/desktop/SheetParts.h"
#include "engine/widgets/TextField.h"

namespace device {

/// One sheet on the screen: a board as high as its content, over a veil that keeps all input from the game.
class SheetView : public engine::Fluent<SheetView, engine::Group> {
public:
  /// Answers once, when the sheet has faded.
  SheetView(engine::Stage& stage, const Sheet& sheet, OnSheetAnswer onAnswer);

private:
  /// Each adds a section to the page with its top at `top`, no higher than `room`, and gives its height.
  double addHeadline(const std::string& headline, double top);
  double addBody(const std::string& body, double top, double room);
  double addQuote(const std::string& quote, double top, double room);
  double addEntry(const Sheet::TextEntry& entry, double top);
  double addChoices(const std::vector<Sheet::Choice>& choices, double top, double room);
  double addButtons(const std::vector<std::string>& labels, double top);

  double fillPage(const Sheet& sheet);
  void listenToKeys(std::optional<int> backButton);
  void appear();
  void press(int button);

  SheetAnswer answerWith(int button) const;
  bool isComplete() const;
  void refresh();

  OnSheetAnswer onAnswer_;
  engine::Group& board_;
  engine::Group& page_;
  engine::Ref<engine::TextField> field_;
  engine::Ref<engine::Text> placeholder_;
  std::vector<engine::Ref<look::ChoiceRow>> rows_;
  engine::Ref<look::PillButton> mainButton_;
  bool takesAnswer_ = false;
};

}  // namespace device
