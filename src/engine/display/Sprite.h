#pragma once

#include "engine/display/Image.h"

namespace engine {

/// A named run of frames.
struct Sequence {
  std::string name;
  std::vector<Frame> frames;

  /// The length of one pass; without it each frame shows for one frame of the display.
  std::optional<Millis> time;

  /// The number of passes, after which the last frame stays; 0 for no end.
  int loopCount = 0;
};

/// A picture that plays sequences. It rests on the first frame of the first one.
class Sprite : public Fluent<Sprite, Image> {
public:
  Sprite(Stage& stage, std::vector<Sequence> sequences);

  /// Rests on the first frame of a sequence. A name that the sprite lacks changes nothing, and gives false.
  bool setSequence(std::string_view sequenceName);

  /// Plays the sequence from its start.
  void play();
  void play(std::string_view sequenceName);

  const std::string& sequence() const { return sequences_[current_].name; }
  const Frame& frame() const override;

private:
  Millis now() const;

  std::vector<Sequence> sequences_;
  std::size_t current_ = 0;
  /// The clock of the object when the sequence began, which it keeps to.
  const TimerManager* playedOn_ = nullptr;
  std::optional<Millis> startedAt_;
};

}  // namespace engine
