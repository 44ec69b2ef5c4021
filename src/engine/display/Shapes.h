#pragma once

#include "engine/base/Fill.h"
#include "engine/display/DisplayObject.h"

namespace engine {

/// A filled rectangle, with round corners and a border when asked.
class Rectangle : public Fluent<Rectangle> {
public:
  Rectangle(Stage& stage, Vec2 size, Fill fill = kWhite) : Fluent(stage), fill(fill), size_(size) {}

  Fill fill;
  double cornerRadius = 0;
  double strokeWidth = 0;
  Color strokeColor = kBlack;

  Rectangle& rounded(double radius) { return cornerRadius = radius, *this; }
  Rectangle& stroked(double thickness, Color color) { return strokeWidth = thickness, strokeColor = color, *this; }

  void setSize(Vec2 size) override { size_ = size; }
  Box localBounds() const override { return Box::around({}, size_); }

protected:
  void paint(Painter& painter, const PaintState& state) const override;

private:
  Vec2 size_;
};

class Circle : public Fluent<Circle, Rectangle> {
public:
  Circle(Stage& stage, double radius, Fill fill = kWhite) : Fluent(stage, Vec2{2 * radius, 2 * radius}, fill) {
    cornerRadius = radius;
  }
};

/// A straight line with round ends between two points of its parent.
class Line : public Fluent<Line, Rectangle> {
public:
  Line(Stage& stage, Vec2 from, Vec2 to, Color color = kBlack, double thickness = 1);
};

}  // namespace engine
