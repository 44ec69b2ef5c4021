#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Ref.h"

namespace engine {

/// Display objects that move, fade and go together, drawn from the first to the last.
class Group : public Fluent<Group> {
public:
  using Children = std::vector<std::unique_ptr<DisplayObject>>;

  explicit Group(Stage& stage) : Fluent(stage) {}

  /// With this the anchor counts, and refers to the bounds of the children; else the origin stands at the position.
  bool anchorChildren = false;

  /// While half transparent, the children do not shine through each other. Costs an extra pass.
  bool fadesAsOne = false;

  /// Shows and touches only what lies in this box of the group's coordinates.
  std::optional<Box> clip;

  /// Makes a child in front of the others. Its constructor takes the stage first, then the arguments.
  template <class Object, class... Arguments>
  Object& add(Arguments&&... arguments) {
    return static_cast<Object&>(adopt(std::make_unique<Object>(stage(), std::forward<Arguments>(arguments)...)));
  }

  /// An invisible rectangle around the origin that takes touches.
  DisplayObject& addHitArea(Vec2 size, Vec2 center = {});

  /// Moves an object here from wherever it is, keeping its x and y: to the front, or to a place counted from the back.
  void insert(DisplayObject& object, std::size_t index = static_cast<std::size_t>(-1));

  void removeChildren();

  const Children& children() const { return children_; }
  std::optional<std::size_t> indexOf(const DisplayObject& child) const;

  /// Stands the group at its position by this point of its children's bounds.
  Group& anchoredOnChildren(Vec2 point = anchor::center) { return anchorChildren = true, anchored(point); }

  Box localBounds() const override;

protected:
  void paint(Painter& painter, const PaintState& state) const override;
  void collectOwnHits(Vec2 local, std::vector<DisplayObject*>& hits) override;
  Vec2 pivot() const override { return anchorChildren ? DisplayObject::pivot() : Vec2{}; }
  void markRemoved() override;

private:
  friend class DisplayObject;

  DisplayObject& adopt(std::unique_ptr<DisplayObject> child, std::size_t index = static_cast<std::size_t>(-1));
  std::unique_ptr<DisplayObject> release(DisplayObject& child);

  Children children_;
};

}  // namespace engine
