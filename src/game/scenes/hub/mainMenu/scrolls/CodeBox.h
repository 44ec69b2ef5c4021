#pragma once

#include <string>

#include "engine/widgets/TextField.h"
#include "game/ui/Display.h"

namespace game {

/// The box for a friend's invite code. It has the keyboard only from `edit` to `commit`.
class CodeBox : public engine::Fluent<CodeBox, Group> {
public:
  explicit CodeBox(engine::Stage& stage);

  /// The player pressed Enter.
  engine::Signal<> submitted;

  void edit();
  /// Ends the typing, if any, and gives the code without the blanks that a paste may bring.
  const std::string& commit();

private:
  Ref<Text> code_;
  Ref<engine::TextField> field_;
};

}  // namespace game
