#pragma once

#include "game/scenes/social/SocialControls.h"

namespace game {

struct HelperRecord;
struct ItemRecord;
struct LevelDesign;

/// A helper's picture, level and name, over the dishes that they lend and what those sell for.
class HelperCard : public engine::Fluent<HelperCard, Group> {
public:
  HelperCard(engine::Stage& stage, const HelperRecord& helper, const LevelDesign& levelDesign,
             const ProfilePictures& pictures);

  /// Shown while the card is touched.
  Ref<Rectangle> highlight;

private:
  void addDish(const ItemRecord& dish, int decimalCount, double rowY);
};

}  // namespace game
