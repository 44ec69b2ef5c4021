#pragma once

#include "game/scenes/GameScene.h"

namespace game {

/// The controller of a dialog. A dialog is answered once: from then on it takes no touch and no key, so a second tap
/// while it is leaving pays, commits or starts nothing.
class Dialog : public GameScene {
public:
  using GameScene::GameScene;

protected:
  /// Writes the dialog's short name into the shared `overlayName`.
  void announce() const;

  /// Makes a tap on the control an answer. The action returns nothing, or false when it refused and the dialog stays.
  template <class Action>
  void answerWith(engine::DisplayObject& control, Action action) {
    control.onTap([this, action] { answer(action); });
  }

  /// Runs the action as the dialog's answer, unless there has been one: for the back key, a countdown or a late reply.
  template <class Action>
  void answer(const Action& action) {
    if (isAnswered()) return;
    shield_ = addShield();
    if constexpr (std::is_void_v<decltype(action())>) {
      action();
    } else if (!action()) {
      shield_.remove();
    }
  }

  bool isAnswered() const { return static_cast<bool>(shield_); }

  void hide(engine::Effect effect = engine::Effect::none, engine::Millis time = 500ms) const;

  /// Drops a board into its place from one screen above.
  void slideIn(engine::DisplayObject& board) const;

  /// Lifts a board off the screen, and then goes on.
  void slideOut(engine::DisplayObject& board, std::function<void()> then) const;

private:
  engine::DisplayObject& addShield();

  engine::Ref<engine::DisplayObject> shield_;
};

}  // namespace game
