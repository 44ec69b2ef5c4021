/*
 * Works out the frame to show from the time since play() on each call, so nothing has to be
 * updated while a sequence runs. The sequence chosen and an optional start time are the whole
 * state.
 */
#include "engine/display/Sprite.h"

#include <algorithm>

#include "engine/Stage.h"
#include "engine/motion/TimerManager.h"

namespace engine {

Sprite::Sprite(Stage& stage, std::vector<Sequence> sequences)
    : Fluent(stage, Frame{}), sequences_(std::move(sequences)) {
  std::erase_if(sequences_, [](const Sequence& sequence) { return sequence.frames.empty(); });
  // With this fallback, at least one sequence with at least one frame exists, as frame() needs for
  // front() and its modulo.
  if (sequences_.empty()) sequences_.push_back({"", {Frame{}}});
}

bool Sprite::setSequence(std::string_view sequenceName) {
  const auto found = std::ranges::find(sequences_, sequenceName, &Sequence::name);
  if (found == sequences_.end()) return false;
  current_ = found - sequences_.begin();
  startedAt_.reset();
  return true;
}

void Sprite::play() {
  // Must come before now(), which reads this clock.
  playedOn_ = clock();
  startedAt_ = now();
}

void Sprite::play(std::string_view sequenceName) {
  if (setSequence(sequenceName)) play();
}

const Frame& Sprite::frame() const {
  const Sequence& sequence = sequences_[current_];
  if (!startedAt_) return sequence.frames.front();
  const std::size_t count = sequence.frames.size();
  const Millis perFrame = sequence.time ? *sequence.time / count : Stage::kFrame;
  const auto shown = static_cast<std::size_t>((now() - *startedAt_) / perFrame);
  // Four frames in 400 ms last 100 ms each; with two passes, 850 ms gives 8 >= 4 * 2, and the last
  // frame stays.
  const bool isOver = sequence.loopCount > 0 && shown >= count * sequence.loopCount;
  return isOver ? sequence.frames.back() : sequence.frames[shown % count];
}

Millis Sprite::now() const {
  return playedOn_ ? playedOn_->now() : stage().timers.now();
}

}  // namespace engine
