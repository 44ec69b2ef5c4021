#pragma once

#include <chrono>

namespace engine {

using Millis = std::chrono::duration<double, std::milli>;

/// The system timer: time since launch. It moves only when its owner moves it, which a window does by the real time
/// between frames and a test by as much as it likes.
class Clock {
public:
  /// Includes the time that the program spent suspended.
  Millis now() const { return now_; }

  void advance(Millis elapsed) { now_ += elapsed; }

private:
  Millis now_{0};
};

}  // namespace engine

// Durations are written `500ms` throughout.
using namespace std::chrono_literals;
