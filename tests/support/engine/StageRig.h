#pragma once

#include "engine/Stage.h"
#include "engine/assets/Bitmap.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"
#include "support/engine/RecordingSpeaker.h"

namespace engine {

class Window;

/// A stage in a test's hands: time passes only when asked, the finger is scripted, and a frame is drawn only for a
/// picture. What cannot be done, such as tapping a label that is not there, throws and names what is on the screen.
class StageRig {
public:
  explicit StageRig(const Screen& screen = {570, 320});
  virtual ~StageRig();

  Stage& stage() const { return *stage_; }
  RecordingSpeaker speaker;

  /// An atlas, frame, picture or sound that is asked for and missing throws, unless this is cleared.
  bool failsOnMissingAssets = true;

  virtual void step();
  void wait(Millis time);

  /// Steps until the condition holds, and says whether it did within the limit.
  [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, Millis limit = 20s);

  virtual void touch(TouchPhase phase, Vec2 point) { stage().input.touch(phase, point); }

  /// A press, one frame and a release, at a point or at the centre of an object's bounds.
  void tap(Vec2 point);
  void tap(const DisplayObject& object) { tap(object.contentBounds().center()); }

  /// Taps the frontmost text that reads so, or the frontmost object that has that name or shows that frame.
  void tapText(std::string_view text);
  void tapObject(std::string_view name) { tap(object(name)); }

  void drag(Vec2 from, Vec2 to, Millis time = 200ms);
  void pressBackKey() { stage().input.pressBackKey(); }

  /// The objects of a kind that can be seen on the screen, front to back; below `root` when one is given.
  template <class Object = DisplayObject>
  std::vector<Object*> shown(const DisplayObject* root = nullptr) const {
    std::vector<Object*> found;
    for (DisplayObject* each : shownObjects(root)) {
      if (auto* match = dynamic_cast<Object*>(each)) found.push_back(match);
    }
    return found;
  }

  /// The shown objects that have that name or show that frame or picture file, front to back.
  std::vector<DisplayObject*> objects(std::string_view name) const;
  DisplayObject& object(std::string_view name) const;
  bool shows(std::string_view name) const { return !objects(name).empty(); }

  std::vector<std::string> texts() const;
  bool showsText(std::string_view text) const;

  /// Draws the stage without a display, at two pixels to the unit.
  Bitmap picture();
  void saveScreenshot(const std::string& file);

  /// Saves `name`.png into the folder that the environment variable TAMBERLO_SHOTS names, when it is set.
  void shot(const std::string& name);

  /// The window that pictures are drawn in, opened at the first use.
  Window& window();

protected:
  /// Ends the stage with everything on it, and begins an empty one.
  void renewStage();

private:
  std::vector<DisplayObject*> shownObjects(const DisplayObject* root) const;
  [[noreturn]] void fail(const std::string& what) const;

  Screen screen_;
  std::unique_ptr<Stage> stage_;
  std::unique_ptr<Window> window_;
  Scope scope_;
};

}  // namespace engine
