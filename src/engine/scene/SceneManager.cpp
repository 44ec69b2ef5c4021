/*
 * Queues scene changes and carries them out one at a time. The public calls only store a closure
 * and defer `runQueue`, which works through the queue until a change starts a timed transition;
 * the end of that transition takes the queue up again. Screens stay in `screens_` between visits,
 * while a dialog is built at each opening and destroyed at each closing. Both hand `transition` a
 * closing step, which runs at once without an effect and otherwise when the effect is over.
 */
#include "engine/scene/SceneManager.h"

#include <stdexcept>

#include "engine/Stage.h"
#include "engine/base/Memory.h"

namespace engine {
namespace {

constexpr double kZoomedOut = 0.001;

DisplayObject& addBlocker(Group& layer) {
  const Screen& screen = layer.stage().screen;
  auto& blocker = layer.addHitArea(screen.visibleSize(), screen.center());
  blocker.swallowInput();
  return blocker;
}

/// Starts an effect's tweens and gives their length. Where one screen makes way for the other, each takes `time`.
Millis startEffect(Scene* leaving, Scene* entering, Effect effect, Millis time) {
  // Two screens fading over 500 ms take 1000 ms: the old one goes from 0 to 500, and the new one
  // waits 500 and then comes. A cross-fade, or a scene alone, takes 500 ms.
  const bool inTurn = leaving && entering && effect != Effect::crossFade;
  const Millis delay = inTurn ? time : 0ms;
  TweenParams away{.alpha = 0, .time = time};
  if (effect == Effect::zoomOutIn) {
    const Vec2 center = (leaving ? leaving : entering)->stage().screen.center();
    away = {.x = center.x, .y = center.y, .scale = kZoomedOut, .time = time};
  }
  // In a cross-fade the old screen stays solid under the new one, so that the picture never dips to black.
  if (leaving && (inTurn || !entering)) leaving->tweenTo(away);
  // Set only after the leaving scene's tween has been started, so that the entering one alone
  // waits.
  away.delay = delay;
  if (entering) entering->tweenFrom(away);
  return delay + time;
}

// Undoes what an effect did to a scene that left. A kept screen would otherwise still be
// transparent or tiny at its next visit.
void putAtRest(Scene& scene) {
  scene.at(0, 0).scaled(1).withAlpha(1);
}

}  // namespace

SceneManager::SceneManager(Stage& stage) : stage_(stage) {
  stage_.input.backKey.connect(scope_, [this] { return onBackKey(); });
}

void SceneManager::define(std::string_view name, Factory factory) {
  factories_.insert_or_assign(std::string(name), std::move(factory));
}

void SceneManager::gotoScene(std::string_view name, SceneOptions options) {
  request([this, name = std::string(name), options = std::move(options)] { changeScreen(name, options); });
}

void SceneManager::showOverlay(std::string_view name, SceneOptions options) {
  request([this, name = std::string(name), options = std::move(options)] { openOverlay(name, options); });
}

void SceneManager::hideOverlay(Effect effect, Millis time) {
  request([=, this] { closeOverlay(effect, time); });
}

void SceneManager::purgeScene(std::string_view name) {
  request([this, name = std::string(name)] {
    const auto entry = screens_.find(name);
    // Checked when the request's turn comes, not when it is made: on screen a, going to b and then
    // purging a works, since b is current by then.
    if (entry == screens_.end() || name == currentName_) return;
    const Ref<Scene> scene = screens_.extract(entry).mapped();
    scene->destroyScene();
    scene.remove();
  });
}

void SceneManager::request(std::function<void()> change) {
  queue_.push_back(std::move(change));
  stage_.defer(scope_, [this] { runQueue(); });
}

void SceneManager::runQueue() {
  while (!isInTransition_ && !queue_.empty()) {
    // Taken off the queue before it runs, so a request made during the change simply joins the
    // end.
    const auto change = std::move(queue_.front());
    queue_.pop_front();
    change();
  }
}

void SceneManager::changeScreen(const std::string& name, const SceneOptions& options) {
  // Without an effect this finishes before it returns, so the dialog is gone before the screen
  // under it is told to exit.
  closeOverlay(Effect::none, 0ms);
  stage_.input.cancelTouch();
  const Ref<Scene> leaving = current_;
  if (leaving) {
    leaving->frontSince_.reset();
    leaving->exitScene();
  }
  // Going to the screen already shown takes it through its exit and entry events again, with the
  // new params but with no effect, no second `createScene` and no change to `previousName_`.
  const bool isSame = name == currentName_;
  if (isSame) leaving->didExitScene();
  if (!isSame) previousName_ = std::exchange(currentName_, name);

  Ref<Scene>& entering = screens_[name];
  if (entering) entering->params_ = options.params;
  if (!entering) entering = create(name, options.params);
  current_ = entering;
  current_->isVisible = true;
  current_->toFront();
  current_->willEnterScene();

  const Ref<Scene> left = isSame ? Ref<Scene>() : leaving;
  transition(left, current_, isSame ? Effect::none : options.effect, options.time, [this, left] {
    if (left) {
      left->isVisible = false;
      left->didExitScene();
    }
    // Set before `enterScene`, so that `isInFront` is already true there.
    current_->frontSince_ = stage_.timers.now();
    current_->enterScene();
    // The screen is at rest: what the last ones let go of goes back to the system a frame later, out of its opening.
    stage_.timers.after(scope_, Stage::kFrame, handBackFreeMemory);
  });
}

void SceneManager::openOverlay(const std::string& name, const SceneOptions& options) {
  closeOverlay(Effect::none, 0ms);
  // Added before `create` puts the dialog into the same group, so the order of these steps
  // matters.
  if (options.isModal) modalBlocker_ = addBlocker(stage_.scenes());
  overlayName_ = name;
  overlay_ = create(name, options.params);
  overlay_->willEnterScene();
  if (current_) {
    current_->frontSince_.reset();
    current_->overlayBegan(name);
  }
  transition({}, overlay_, options.effect, options.time, [this] {
    overlay_->frontSince_ = stage_.timers.now();
    overlay_->enterScene();
  });
}

void SceneManager::closeOverlay(Effect effect, Millis time) {
  if (!overlay_) return;
  overlay_->frontSince_.reset();
  overlay_->exitScene();
  transition(overlay_, {}, effect, time, [this] {
    overlay_->didExitScene();
    overlay_->destroyScene();
    overlay_.remove();
    modalBlocker_.remove();
    // The name is cleared first, so `overlayName` is already empty when the screen hears
    // `overlayEnded`.
    const std::string name = std::exchange(overlayName_, {});
    if (!current_) return;
    current_->frontSince_ = stage_.timers.now();
    current_->overlayEnded(name);
  });
}

Scene& SceneManager::create(const std::string& name, const std::any& params) {
  const auto factory = factories_.find(name);
  if (factory == factories_.end()) throw std::logic_error("There is no scene named " + name + ".");
  Scene& scene = factory->second(stage_.scenes());
  scene.name = name;
  scene.fadesAsOne = true;
  // Set before `createScene`, which may read them.
  scene.params_ = params;
  scene.createScene();
  return scene;
}

void SceneManager::transition(Ref<Scene> leaving, Ref<Scene> entering, Effect effect, Millis time,
                              std::function<void()> done) {
  // Here `done` runs inside the call and `isInTransition_` stays false, so the queue goes straight
  // on.
  if (effect == Effect::none) return done();
  isInTransition_ = true;
  auto& blocker = addBlocker(stage_.system());
  blocker.toBack();
  const Millis length = startEffect(leaving.get(), entering.get(), effect, time);
  stage_.timers.after(scope_, length, [=, this, blocker = Ref(blocker)] {
    // Deferred, so that the effect's last tween has ended and no timer is half way through its callback.
    stage_.defer(scope_, [=, this] {
      blocker.remove();
      if (leaving) putAtRest(*leaving);
      isInTransition_ = false;
      done();
      // Requests made during the effect had their deferred `runQueue` return at once, so they are
      // taken up here.
      runQueue();
    });
  });
}

bool SceneManager::onBackKey() {
  Scene* scene = overlay_ ? overlay_.get() : current_.get();
  // A dialog gets the key in place of its screen. With a `backKeyDelay` of 300 ms, a press 200 ms
  // after coming to the front is dropped.
  if (!scene || isChanging() || !scene->frontSince_) return true;
  if (stage_.timers.now() - *scene->frontSince_ >= scene->backKeyDelay) scene->onBackKey();
  return true;
}

}  // namespace engine
