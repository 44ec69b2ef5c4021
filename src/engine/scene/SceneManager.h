#pragma once

#include <deque>
#include <map>

#include "engine/scene/Scene.h"

namespace engine {

enum class Effect { none, fade, crossFade, zoomOutIn };

struct SceneOptions {
  Effect effect = Effect::none;
  Millis time = 500ms;
  std::any params;

  /// Nothing beneath a modal dialog can be touched.
  bool isModal = false;
};

/// Shows one screen and at most one dialog over it, each by its full name. Changes are carried out in the order
/// asked, once the event at hand has been dealt with, and nothing can be touched while a transition runs.
class SceneManager {
public:
  /// Adds the scene to the group that it is given.
  using Factory = std::function<Scene&(Group&)>;

  explicit SceneManager(Stage& stage);

  void define(std::string_view name, Factory factory);

  /// Hides any dialog and shows a screen. The screen that is left is kept as it is until it is purged.
  void gotoScene(std::string_view name, SceneOptions options = {});

  /// Shows a dialog, built anew, in place of any other.
  void showOverlay(std::string_view name, SceneOptions options = {});
  void hideOverlay(Effect effect = Effect::none, Millis time = 500ms);

  /// Destroys a screen that is not shown, so that it is built anew at its next visit.
  void purgeScene(std::string_view name);

  const std::string& currentName() const { return currentName_; }
  const std::string& previousName() const { return previousName_; }

  /// The dialog shown, or empty.
  const std::string& overlayName() const { return overlayName_; }

  Scene* current() const { return current_.get(); }
  Scene* overlay() const { return overlay_.get(); }

  /// True while a change is waiting or its transition runs.
  bool isChanging() const { return isInTransition_ || !queue_.empty(); }

private:
  void request(std::function<void()> change);
  void runQueue();
  void changeScreen(const std::string& name, const SceneOptions& options);
  void openOverlay(const std::string& name, const SceneOptions& options);
  void closeOverlay(Effect effect, Millis time);
  Scene& create(const std::string& name, const std::any& params);
  void transition(Ref<Scene> leaving, Ref<Scene> entering, Effect effect, Millis time, std::function<void()> done);
  bool onBackKey();

  Stage& stage_;
  std::map<std::string, Factory, std::less<>> factories_;
  std::map<std::string, Ref<Scene>, std::less<>> screens_;
  std::deque<std::function<void()>> queue_;
  std::string currentName_, previousName_, overlayName_;
  Ref<Scene> current_, overlay_;
  Ref<DisplayObject> modalBlocker_;
  bool isInTransition_ = false;
  Scope scope_;
};

}  // namespace engine
