/*
 * Moves time on by one fixed frame per step and then settles: deferred tasks run and removed
 * objects are freed until neither are left.
 */
#include "engine/Stage.h"

#include "engine/text/Fonts.h"

namespace engine {

Stage::Stage(const Screen& screen, std::string folder)
    : screen(screen),
      assets(std::move(folder)),
      fonts_(std::make_unique<Fonts>()),
      root_(std::make_unique<Group>(*this)),
      scenes_(&root_->add<Group>()),
      top_(&root_->add<Group>()),
      system_(&root_->add<Group>()) {}

Stage::~Stage() = default;

void Stage::step() {
  clock.advance(kFrame);
  timers.advance(kFrame);
  tweens.update();
  settle();
}

void Stage::defer(const Scope& owner, std::function<void()> task) {
  deferred_.emplace_back(owner.guard(std::move(task)));
}

void Stage::settle() {
  // A task may lead back here; the loop already running picks up whatever it adds.
  if (std::exchange(isSettling_, true)) return;
  while (!deferred_.empty() || !graveyard_.empty()) {
    for (const auto& task : std::exchange(deferred_, {})) task();
    // Freed only when no task waits, and swapped out first, as a destructor may bury more.
    if (deferred_.empty()) std::exchange(graveyard_, {}).clear();
  }
  isSettling_ = false;
}

void Stage::clear() {
  for (Group* layer : {scenes_, top_, system_}) layer->removeChildren();
  while (!graveyard_.empty()) std::exchange(graveyard_, {}).clear();
  deferred_.clear();
}

}  // namespace engine
