#pragma once

#include "game/ui/Display.h"

namespace game {

/// The dish that is being built, named for its parts so far.
class SushiOnGeta : public engine::Fluent<SushiOnGeta, Group> {
public:
  using Fluent::Fluent;

  /// Rolled on the mat.
  bool isReady = false;
};

/// The board on which one dish is built at a time, and the mat that unrolls over it. Its origin is the board's centre.
class ServingBoard : public engine::Fluent<ServingBoard, Group> {
public:
  /// `size` enlarges the board and the mat, but not the dish.
  ServingBoard(engine::Stage& stage, double size);

  Image& geta;
  Sprite& scrollMat;

  bool isMatOpen() const { return isMatOpen_; }
  void animateOpenMat();
  void animateCloseMat();

  /// Empty while the board is.
  const Ref<SushiOnGeta>& sushiOnGeta() const { return sushiOnGeta_; }
  SushiOnGeta& startDish();

  /// On the closed board: the picture for the dish's name takes the place of the last.
  void replaceSushiImage();

  /// On the open mat: lays a part on top of the dish.
  void insertSushiIngredient(std::string_view part, double rotation);

  /// Rolls the mat over the dish and back, which leaves the finished roll.
  void animateRollUp();

  /// Puts a dish that was dragged back in its place.
  void returnDish();

  /// The board is empty at once, and its dish flies to a point of the screen.
  void throwSushiOnGeta(Vec2 goal);

private:
  void renderHosomaki();
  void animateRollDown();

  Group& scrollMatGroup_;
  Image& mat_;
  double matRestY_;
  bool isMatOpen_ = false;
  Ref<SushiOnGeta> sushiOnGeta_;
};

}  // namespace game
