#pragma once

#include "engine/assets/Assets.h"
#include "engine/display/Screen.h"
#include "engine/input/Input.h"

namespace engine {

class Fonts;

/// One running display tree with its time, its pictures and its input. It needs no window: a `Window` only feeds it
/// events and shows it.
class Stage {
public:
  /// The game always moves in steps of this length, however fast it is shown.
  static constexpr Millis kFrame{1000.0 / 60};

  /// `folder` is the one that holds "assets".
  Stage(const Screen& screen, std::string folder);
  ~Stage();

  const Screen screen;
  Clock clock;
  Timers timers;
  Tweens tweens{timers};
  Assets assets;
  Input input{*this};

  Fonts& fonts() const { return *fonts_; }

  /// The layers from back to front: screens and dialogs, what stands above all scenes, and the system's own alerts.
  Group& scenes() const { return *scenes_; }
  Group& top() const { return *top_; }
  Group& system() const { return *system_; }
  Group& root() const { return *root_; }

  /// Lives through one frame.
  void step();

  /// Runs a task when the event at hand has been dealt with.
  void defer(const Scope& owner, std::function<void()> task);

  /// Runs the deferred tasks and frees what was removed. Steps and input do this themselves.
  void settle();

  /// Frees everything on the stage now, for an owner whose members the objects still refer to.
  void clear();

private:
  friend class DisplayObject;

  void bury(std::unique_ptr<DisplayObject> object) { graveyard_.push_back(std::move(object)); }

  std::unique_ptr<Fonts> fonts_;
  std::vector<std::function<void()>> deferred_;
  Group::Children graveyard_;
  std::unique_ptr<Group> root_;
  Group* scenes_;
  Group* top_;
  Group* system_;
  bool isSettling_ = false;
};

}  // namespace engine
