/*
 * Builds a sheet's parts by stacking plain shapes in a group, where a shape added later lies in
 * front unless it is moved. The board, the ribbon and the plate are functions that add to the
 * caller's group and keep no state. The button and the row are groups of their own that react to
 * touch: the button shifts its face, and the row's tick is picture and state at once.
 */
#include "device/desktop/SheetParts.h"

#include <algorithm>

namespace device::look {

using namespace engine;

namespace {

constexpr double kInkLine = 1.1;
constexpr Vec2 kCorners[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

/// Lit from above.
Gradient lit(Color color) {
  return {mix(color, kRice, 0.22f), mix(color, kInk, 0.1f)};
}

/// Pale letters that stand on a colour.
TextStyle lettersOn(Color color, double size, double maxWidth) {
  return {.font = kFont,
          .size = size,
          .fill = kRice,
          .maxWidth = maxWidth,
          .outline = 1.2,
          .outlineFill = mix(color, kInk, 0.62f)};
}

}  // namespace

void addBoard(Group& parent, Vec2 size) {
  constexpr double kFrame = 9;
  const Vec2 paper = size - Vec2{2 * kFrame, 2 * kFrame};
  // Three layers of 14 % ink make a soft shadow: where all overlap they cover 1 - 0.86³ = 36 %,
  // and toward the rim fewer of them do.
  for (const double blur : {2, 6, 10}) {
    parent.add<Rectangle>(size + Vec2{blur, blur}, kInk.withAlpha(0.14f)).rounded(11 + blur / 2).at(1, 4);
  }
  parent.add<Rectangle>(size, lit(kCedar)).rounded(11).stroked(kInkLine, kInk);
  parent.add<Rectangle>(size - Vec2{4, 4}, kTransparent).rounded(9).stroked(0.8, kHoney.withAlpha(0.7f));
  parent.add<Rectangle>(paper, Gradient{kPaper, mix(kPaper, kHinoki, 0.35f)}).rounded(5).stroked(kInkLine, kWalnut);
  parent.add<Rectangle>(paper - Vec2{7, 7}, kTransparent).rounded(3).stroked(0.7, kHoney.withAlpha(0.6f));

  for (const Vec2 corner : kCorners) {
    const Vec2 stud{corner.x * (size.x / 2 - 7.5), corner.y * (size.y / 2 - 7.5)};
    parent.add<Circle>(4, lit(kGold)).stroked(0.9, kInk).at(stud);
    parent.add<Circle>(1.1, kRice).at(stud - Vec2{1.2, 1.3});
  }
}

void addRibbon(Group& parent, Vec2 center, const std::string& title, double maxWidth) {
  constexpr double kMargin = 20;
  auto& ribbon = parent.add<Group>().at(center);
  // The text comes first because its measured width sets the ribbon's: 150 gives 190, while 60
  // gives 100 and is raised to 130. The shapes added after it would cover it, hence `toFront` at
  // the end.
  auto& text = ribbon.add<Text>(title, lettersOn(kVermilion, 15, maxWidth - 2 * kMargin)).at(0, -0.5);
  const Vec2 size{std::max(text.width() + 2 * kMargin, 130.0), 28};

  ribbon.add<Rectangle>(Vec2{size.x + 26, 20}, mix(kVermilion, kInk, 0.35f))
      .rounded(3)
      .stroked(kInkLine, kInk)
      .at(0, 5);
  ribbon.add<Rectangle>(size, kInk.withAlpha(0.25f)).rounded(4).at(0.5, 2.5);
  ribbon.add<Rectangle>(size, lit(kVermilion)).rounded(4).stroked(kInkLine, kInk);
  ribbon.add<Rectangle>(size - Vec2{6, 6}, kTransparent).rounded(2).stroked(0.7, kGold);
  text.toFront();
}

// A new plate covers what already lies in its place, so add it before its content or send it back
// as `addQuote` does.
Rectangle& addPlate(Group& parent, Box box) {
  return parent.add<Rectangle>(box.size(), Gradient{mix(kRice, kHinoki, 0.2f), kRice})
      .rounded(5)
      .stroked(0.9, kHoney)
      .at(box.center());
}

PillButton::PillButton(Stage& stage, const std::string& label, Vec2 size, Color color) : Fluent(stage) {
  constexpr double kLip = 3;
  const double radius = size.y / 2;
  name = label;
  fadesAsOne = true;
  add<Rectangle>(size, mix(color, kInk, 0.4f)).rounded(radius).stroked(kInkLine, kInk).at(0, kLip);
  auto& face = add<Group>();
  face.add<Rectangle>(size, lit(color)).rounded(radius).stroked(kInkLine, kInk);
  face.add<Rectangle>(Vec2{size.x - radius, radius - 3}, Gradient{kRice.withAlpha(0.5f), kRice.withAlpha(0.08f)})
      .rounded(radius / 2)
      .at(0, 1 - radius / 2);
  face.add<Text>(label, lettersOn(color, 13, size.x - 18)).at(0, -0.5);

  onTouch([this, &face](const Touch& touch) {
    if (touch.phase == TouchPhase::began) takeFocus();
    // The face sinks by the height of the lip and so hides it. Sliding off the button lifts the
    // face again while the touch goes on.
    face.y = hasFocus() && !touch.isOver() && contentBounds().contains(touch.position) ? kLip : 0;
    return true;
  });
}

ChoiceRow::ChoiceRow(Stage& stage, const std::string& label, Vec2 size, bool isPicked)
    : Fluent(stage), tick_(add<Group>()) {
  constexpr Vec2 kBox{15, 15};
  const double left = -size.x / 2;
  name = label;
  addHitArea(size);
  add<Rectangle>(kBox, kPaper).rounded(4).stroked(kInkLine, kCedar).at(left + 15, 0);
  // A long name takes a second line rather than shrink out of reading.
  const double room = size.x - 34;
  add<Text>(label, TextStyle{.font = kFont,
                             .size = 12,
                             .fill = kInk,
                             .align = Align::left,
                             .width = room,
                             .maxWidth = room,
                             .maxHeight = size.y})
      .anchored(anchor::left)
      .at(left + 29, 0);

  tick_.add<Rectangle>(kBox, lit(kMatcha)).rounded(4).stroked(kInkLine, kInk);
  tick_.add<Line>(Vec2{-3.8, 0.2}, Vec2{-1.2, 3}, kRice, 2.2);
  tick_.add<Line>(Vec2{-1.2, 3}, Vec2{3.8, -3}, kRice, 2.2);
  // `tick_` was added in the initialiser list, so it lies behind the empty box until it is moved
  // to the front.
  tick_.at(left + 15, 0).toFront();
  tick_.isVisible = isPicked;

  onTap([this] {
    // Flipped before the signal, so that a listener that calls `isPicked` gets the new state.
    tick_.isVisible = !tick_.isVisible;
    toggled.emit();
  });
}

}  // namespace device::look
