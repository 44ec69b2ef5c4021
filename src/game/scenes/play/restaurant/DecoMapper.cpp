/*
 * Finds a theme's pictures by name across one or two atlases, so that callers need not know which
 * of them holds a picture.
 */
#include "game/scenes/play/restaurant/DecoMapper.h"

#include <string>

#include "engine/assets/Assets.h"

namespace game {
namespace {

std::vector<ImageSheet> sheetsOf(engine::Assets& assets, Theme theme) {
  switch (theme) {
    case Theme::China: return {assets.sheet("themes/decoration_china")};
    case Theme::Korea: return {assets.sheet("themes/decoration_korea")};
    case Theme::Taiwan: return {assets.sheet("themes/decoration_taiwan")};
    case Theme::Japan: break;
  }
  return {assets.sheet("themes/decoration_japan_1"), assets.sheet("themes/decoration_japan_2")};
}

}  // namespace

// Outside the world edition `refName` is ignored. Any word not listed here falls back to Japan.
Theme themeOf(Edition edition, std::string_view refName) {
  const std::string_view word = edition == Edition::World ? refName : nameOf(edition);
  if (word == "china") return Theme::China;
  if (word == "korea") return Theme::Korea;
  if (word == "taiwan") return Theme::Taiwan;
  return Theme::Japan;
}

DecoMapper::DecoMapper(engine::Assets& assets, Theme theme) : theme(theme), sheets_(sheetsOf(assets, theme)) {}

Frame DecoMapper::operator[](std::string_view name) const {
  // The last atlas is tried first and the first one answers for the rest. With a single atlas both
  // are the same sheet.
  if (auto frame = sheets_.back().find(name)) return *frame;
  return sheets_.front()[name];
}

// The stem brings its own separator: "lamp_" and 3 give lamp_1, lamp_2 and lamp_3. A count of 0
// gives no frames.
std::vector<Frame> DecoMapper::series(std::string_view stem, int count) const {
  std::vector<Frame> frames;
  for (int number = 1; number <= count; ++number) frames.push_back((*this)[std::string(stem) + std::to_string(number)]);
  return frames;
}

}  // namespace game
