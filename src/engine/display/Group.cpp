/*
 * Owns its children in back-to-front order and passes drawing, hit testing, bounds and removal on
 * to them. Drawing walks the list forwards and hit testing backwards, so what is seen on top is
 * also touched first. Children enter through adopt() and leave through release(), which keep the
 * parent pointer and the list in step.
 */
#include "engine/display/Group.h"

#include <algorithm>

#include "engine/display/Shapes.h"
#include "engine/render/Painter.h"

namespace engine {

DisplayObject& Group::addHitArea(Vec2 size, Vec2 center) {
  auto& area = add<Rectangle>(size).at(center).hidden();
  area.isHitTestable = true;
  return area;
}

// The index counts after the object has left its old place: moving A to 2 in A, B, C gives B, C,
// A. An object that has no parent or is removed stays where it is.
void Group::insert(DisplayObject& object, std::size_t index) {
  if (object.parent_ && !object.isRemoved()) adopt(object.parent_->release(object), index);
}

// Stops once the group itself is removed: its children are then marked too, their remove() returns
// early, and the list would never empty.
void Group::removeChildren() {
  while (!children_.empty() && !isRemoved()) children_.back()->remove();
}

std::optional<std::size_t> Group::indexOf(const DisplayObject& child) const {
  const auto found = std::ranges::find(children_, &child, &std::unique_ptr<DisplayObject>::get);
  if (found == children_.end()) return std::nullopt;
  return found - children_.begin();
}

Box Group::localBounds() const {
  if (clip) return *clip;
  std::optional<Box> bounds;
  for (const auto& child : children_) {
    // Asked once, or a tree would ask its deepest children twice for every group above them.
    const Box local = child->localBounds();
    // A child without any size, such as an empty group, would otherwise stretch the bounds to its
    // position.
    if (local.size() == Vec2{}) continue;
    const Box box = child->toParent()(local);
    bounds = bounds.value_or(box).united(box);
  }
  return bounds.value_or(Box{});
}

void Group::paint(Painter& painter, const PaintState& state) const {
  const auto paintChildren = [&](const PaintState& inside) {
    for (const auto& child : children_) child->draw(painter, inside);
  };
  const PaintState clipped = clip ? state.clippedTo(state.transform(*clip)) : state;
  if (fadesAsOne && alpha < 1) return painter.flattened(&children_, clipped, paintChildren);
  paintChildren(clipped);
}

void Group::collectOwnHits(Vec2 local, std::vector<DisplayObject*>& hits) {
  if (clip && !clip->contains(local)) return;
  const auto before = hits.size();
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) (*child)->collectHits(local, hits);
  // The group counts as hit only through a child, so gaps between children take no touches.
  if (hits.size() > before) hits.push_back(this);
}

void Group::markRemoved() {
  DisplayObject::markRemoved();
  for (const auto& child : children_) child->markRemoved();
}

DisplayObject& Group::adopt(std::unique_ptr<DisplayObject> child, std::size_t index) {
  // The parent comes first, because the waiting timers find their clock through it.
  child->parent_ = this;
  child->passOnUnclocked();
  // A child added to a removed group is closed at once, so nothing that it starts will run.
  if (isRemoved()) child->markRemoved();
  const auto place = children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size()));
  return **children_.insert(place, std::move(child));
}

std::unique_ptr<DisplayObject> Group::release(DisplayObject& child) {
  // Throws if the object is not a child of this group.
  const auto place = children_.begin() + static_cast<std::ptrdiff_t>(indexOf(child).value());
  auto released = std::move(*place);
  children_.erase(place);
  released->parent_ = nullptr;
  return released;
}

}  // namespace engine
