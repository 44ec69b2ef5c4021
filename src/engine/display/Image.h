#pragma once

#include "engine/assets/ImageSheet.h"
#include "engine/base/Color.h"
#include "engine/display/DisplayObject.h"

namespace engine {

/// A picture: a frame of a sheet, or a file by its path. It has the picture's display size until it is given another.
class Image : public Fluent<Image> {
public:
  Image(Stage& stage, Frame frame) : Fluent(stage), frame_(std::move(frame)) {}
  Image(Stage& stage, std::string_view path);

  /// Multiplies the picture's colours.
  Color tint = kWhite;

  Image& tinted(Color color) { return tint = color, *this; }

  virtual const Frame& frame() const { return frame_; }
  void setFrame(Frame frame) { frame_ = std::move(frame); }

  void setSize(Vec2 size) override { size_ = size; }
  Box localBounds() const override { return Box::around({}, size_ ? *size_ : frame().size); }

protected:
  void paint(Painter& painter, const PaintState& state) const override;

private:
  Frame frame_;
  std::optional<Vec2> size_;
};

}  // namespace engine
