#pragma once

#include <any>

#include "engine/display/Group.h"

namespace engine {

/// A full screen or a dialog over one. It is its own display group, so whatever it shows, waits for or listens to
/// goes with it. The scene manager calls the events; a scene overrides those that it needs.
class Scene : public Group {
public:
  explicit Scene(Stage& stage) : Group(stage) {}

  /// The params of the latest request for the scene, or null when it had none of that type. Set from `createScene` on.
  template <class Params>
  const Params* params() const {
    return std::any_cast<Params>(&params_);
  }

  /// Once, before the scene is first shown.
  virtual void createScene() {}

  /// At every showing, before and after the transition.
  virtual void willEnterScene() {}
  virtual void enterScene() {}

  /// At every leaving, before and after the transition.
  virtual void exitScene() {}
  virtual void didExitScene() {}

  /// Once: when a screen is purged, or when a dialog has been hidden.
  virtual void destroyScene() {}

  /// A dialog, named in full, has come up over this screen or has gone.
  virtual void overlayBegan(const std::string&) {}
  virtual void overlayEnded(const std::string&) {}

  /// The back key. It comes only to the scene in front, and not during a transition.
  virtual void onBackKey() {}

  /// True from the scene's entering until it leaves, except while a dialog is over it.
  bool isInFront() const { return frontSince_.has_value(); }

protected:
  /// How long after coming to the front the scene still ignores the back key.
  Millis backKeyDelay = 0ms;

private:
  friend class SceneManager;

  std::any params_;
  std::optional<Millis> frontSince_;
};

}  // namespace engine
