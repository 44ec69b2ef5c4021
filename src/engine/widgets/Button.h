#pragma once

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"

namespace engine {

/// A picture that shows another while it is pressed, with an optional label. It answers through `onTap`.
class Button : public Fluent<Button, Group> {
public:
  /// Without a picture of its own for being pressed, the button darkens.
  Button(Stage& stage, Frame defaultFrame, Frame overFrame = {});

  /// Adds a label, shrunk to fit the button unless the style says how wide it may be.
  Button& labelled(std::string text, TextStyle style, Vec2 offset = {});

  Image& image() const { return image_; }
  const Ref<Text>& label() const { return label_; }

  void setFrames(Frame defaultFrame, Frame overFrame = {});

  /// A disabled button takes neither touches nor taps.
  void setEnabled(bool isEnabled);

  void setSize(Vec2 size) override { image_.setSize(size); }
  Box localBounds() const override { return image_.localBounds(); }

protected:
  void collectOwnHits(Vec2 local, std::vector<DisplayObject*>& hits) override;
  // NOLINTNEXTLINE(bugprone-parent-virtual-call): a button turns about its own anchor, not about that of its children.
  Vec2 pivot() const override { return DisplayObject::pivot(); }
  bool forgivesDrag() const override { return true; }

private:
  bool track(const Touch& touch);
  void showPressed(bool isPressed);

  Frame defaultFrame_;
  Frame overFrame_;
  Image& image_;
  Ref<Text> label_;
  bool isEnabled_ = true;
};

}  // namespace engine
