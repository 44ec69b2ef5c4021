#pragma once

#include "game/ui/Display.h"

namespace game {

/// The sensei who speaks the tutorial, in full figure. Derozid stands in for one who has no figure.
class Narrator : public engine::Fluent<Narrator, Group> {
public:
  Narrator(engine::Stage& stage, std::string_view senseiName);

  /// "blink", "angry", "disgust", "headache", "laugh", "nodding" or "problem".
  void setEmotion(std::string_view sequence) { face_->play(sequence); }

  /// "fist", "good", "rest", "intro" or "scratching".
  void setLeftHand(std::string_view sequence) { leftHand_->play(sequence); }
  void setRightHand(std::string_view sequence) { rightHand_->play(sequence); }

private:
  Ref<Sprite> face_, leftHand_, rightHand_;
};

}  // namespace game
