/*
 * Drives a stage by hand, frame by frame, and finds things on it as a player would see them.
 * Waiting, tapping and dragging all go through the virtual `step`, so a subclass that adds work to
 * a frame has it done there too. Lookups by name or text rest on `collectShown`, whose
 * front-to-back order makes the first match the frontmost. A failed lookup of a single object or
 * text throws with the texts on the screen.
 */
#include "support/engine/StageRig.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/window/Window.h"

namespace engine {
namespace {

// Rounds up, so that at least the asked time passes. The small subtraction keeps a division's
// rounding error from adding a frame: 12.0000000001 gives 12, while 12.3 gives 13.
int framesIn(Millis time) {
  return static_cast<int>(std::ceil(time / Stage::kFrame - 1e-6));
}

void collectShown(DisplayObject& object, std::vector<DisplayObject*>& found) {
  if (!object.isVisible || object.alpha <= 0) {
    // An unseen object still counts if it takes touches, wherever it lies; its children are
    // skipped either way.
    if (object.isHitTestable) found.push_back(&object);
    return;
  }
  if (const auto* group = dynamic_cast<Group*>(&object)) {
    const auto& children = group->children();
    // Children drawn later lie in front, so they are walked backwards, and before the group
    // itself. The group's own bounds therefore never rule out a child.
    std::for_each(children.rbegin(), children.rend(), [&](const auto& child) { collectShown(*child, found); });
  }
  if (!object.contentBounds().intersected(object.stage().screen.visible()).empty()) found.push_back(&object);
}

}  // namespace

StageRig::StageRig(const Screen& screen) : screen_(screen) {
  renewStage();
}

StageRig::~StageRig() = default;

void StageRig::renewStage() {
  // The window goes before the stage it drew, as it also does when the rig is destroyed;
  // `window()` opens a new one when needed.
  window_.reset();
  stage_ = std::make_unique<Stage>(screen_, std::filesystem::read_symlink("/proc/self/exe").parent_path());
  stage_->assets.missing.connect(scope_, [this](const std::string& name) {
    if (failsOnMissingAssets) throw std::runtime_error("Asked for and missing: " + name);
  });
}

void StageRig::step() {
  stage().step();
}

void StageRig::wait(Millis time) {
  for (int frames = framesIn(time); frames > 0; --frames) step();
}

bool StageRig::waitUntil(const std::function<bool()>& condition, Millis limit) {
  for (int frames = framesIn(limit); frames > 0 && !condition(); --frames) step();
  // Asked again because the last step may have fulfilled it. The condition thus runs once more
  // after success, so it should have no side effects.
  return condition();
}

void StageRig::tap(Vec2 point) {
  touch(TouchPhase::began, point);
  step();
  touch(TouchPhase::ended, point);
}

void StageRig::tapText(std::string_view text) {
  const auto labels = shown<Text>();
  const auto label = std::ranges::find(labels, text, &Text::text);
  if (label == labels.end()) fail("No text reads \"" + std::string(text) + "\"");
  tap(**label);
}

void StageRig::drag(Vec2 from, Vec2 to, Millis time) {
  touch(TouchPhase::began, from);
  const int frames = std::max(1, framesIn(time));
  for (int frame = 1; frame <= frames; ++frame) {
    step();
    // Counting from 1 makes the last move land on `to`: over 4 frames from 0 to 100 the moves are
    // at 25, 50, 75 and 100.
    touch(TouchPhase::moved, from + (to - from) * frame / frames);
  }
  touch(TouchPhase::ended, to);
}

std::vector<DisplayObject*> StageRig::shownObjects(const DisplayObject* root) const {
  std::vector<DisplayObject*> found;
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the objects are handed to the test to touch.
  collectShown(const_cast<DisplayObject&>(root ? *root : stage().root()), found);
  return found;
}

std::vector<DisplayObject*> StageRig::objects(std::string_view name) const {
  auto found = shown();
  std::erase_if(found, [&](const DisplayObject* each) {
    const auto* image = dynamic_cast<const Image*>(each);
    return each->name != name && !(image && image->frame().name == name);
  });
  return found;
}

DisplayObject& StageRig::object(std::string_view name) const {
  const auto found = objects(name);
  if (found.empty()) fail("Nothing named \"" + std::string(name) + "\" is shown");
  return *found.front();
}

std::vector<std::string> StageRig::texts() const {
  std::vector<std::string> found;
  for (const Text* label : shown<Text>()) found.push_back(label->text());
  return found;
}

bool StageRig::showsText(std::string_view text) const {
  return std::ranges::count(texts(), text) > 0;
}

Window& StageRig::window() {
  if (!window_)
    window_ = std::make_unique<Window>(WindowOptions{.size = screen_.visibleSize() * 2, .isOffscreen = true});
  return *window_;
}

Bitmap StageRig::picture() {
  // Scaled texts become sharp in the second frame that they stand still.
  window().draw(stage());
  window().draw(stage());
  return window().capture();
}

void StageRig::saveScreenshot(const std::string& file) {
  if (!picture().savePng(file)) fail("Cannot write " + file);
}

void StageRig::shot(const std::string& name) {
  const char* folder = std::getenv("TAMBERLO_SHOTS");
  if (!folder) return;
  std::filesystem::create_directories(folder);
  saveScreenshot(std::string(folder) + "/" + name + ".png");
}

void StageRig::fail(const std::string& what) const {
  std::string message = what + ". The screen reads:";
  for (const auto& text : texts()) message += " [" + text + "]";
  throw std::runtime_error(message);
}

}  // namespace engine
