/*
 * Draws a restaurant's interior from the decorations it owns: the wallpaper first, then the
 * theme's placements in the order of their layout, so later ones lie on top. Positions are
 * distances from the centre in the shop group's own units, and the group is scaled to the screen
 * as a whole. The side walls' width feeds into the placements after them.
 */
#include "game/scenes/play/restaurant/InsideView.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Stage.h"
#include "engine/effects/Particles.h"
#include "game/scenes/play/restaurant/ShopLayout.h"

namespace game {
namespace {

constexpr Vec2 kWallSize{681, 192};
/// The wall stands a little behind the counter's edge, and would otherwise stop that short of the screen's top.
constexpr double kWallBleed = 3;
/// On the tablet the side walls stand partly off the screen, or they would hide the pillars.
constexpr double kLeastHalfRoom = 276;

std::string frameName(const Placement& placement, const DecorationRecord& decoration, int wallpaperGrade) {
  const std::string& image = decoration.storeImg;
  switch (placement.picture) {
    case Placement::Picture::byWallpaper: return fmt::format("{}_{}", image, wallpaperGrade);
    case Placement::Picture::fountain: return image + "_1";
    case Placement::Picture::ofFirstGrade:
      // Swaps the grade at the end of the name for the placement's first grade: "chair_3" with a
      // first grade of 1 becomes "chair_1".
      return fmt::format("{}_{}", image.substr(0, image.rfind('_')), placement.firstGrade);
    case Placement::Picture::storeImg: break;
  }
  return image;
}

/// Distances from the centre: to the side walls' two sides, and to the screen's edge.
struct RoomEdges {
  double inner, screen, outer;
};

double distanceOf(const Placement& placement, const Frame& frame, const RoomEdges& edges) {
  switch (placement.from) {
    // Keeps the picture from crossing the screen's edge, if it is anchored at its centre. With an
    // inner edge of 230, outward 10, a screen edge of 250 and a width of 40, the smaller of 240
    // and 230 is taken.
    case Placement::From::innerEdge: return std::min(edges.inner + placement.outward, edges.screen - frame.size.x / 2);
    case Placement::From::screenEdge: return edges.screen + placement.outward;
    case Placement::From::sideWall: return edges.outer + placement.outward;
    case Placement::From::center: break;
  }
  return placement.outward;
}

/// Puts up the copies of a placement at a distance from the centre, and gives the last.
Image& addCopies(Group& shop, const Placement& placement, const Frame& frame, double distance) {
  using enum Placement::Copies;
  const auto addCopy = [&](double x, double facing) -> Image& {
    return shop.add<Image>(frame)
        .anchored(placement.anchor)
        .at(x, placement.y)
        .scaled(facing * placement.scale, placement.scale);
  };
  // Anything but left or right puts up both copies. For a mirrored pair the right one gets a
  // negative horizontal scale, which flips it.
  if (placement.copies == left) return addCopy(-distance, 1);
  if (placement.copies != right) addCopy(-distance, 1);
  return addCopy(distance, placement.copies == mirrored ? -1 : 1);
}

void sprayWater(const Image& fountain, int grade, const DecoMapper& mapper, engine::Particles& particles) {
  constexpr Vec2 kSplashByGrade[] = {{-10, 7}, {0, 40}, {10, 40}};
  // The offsets are for grades 1 to 3, and the clamp keeps other grades inside the table. The
  // fountain's bounds are in its parent's units, so the emitter is started in that same parent.
  const Vec2 splash = fountain.boundsInParent().center() + kSplashByGrade[std::clamp(grade, 1, 3) - 1];
  particles.start("waterEmitter", *fountain.parent(), splash,
                  {.frames = {mapper["water_spray"]},
                   .size = Vec2{10, 10},
                   .lifeTime = 500ms,
                   .velocityStart = 12,
                   .rotationVariation = 90,
                   .alphaStart = 0,
                   .fadeInSpeed = 4,
                   .fadeOutSpeed = -4},
                  {.rate = 5, .duration = 500ms, .direction = 35, .loops = true});
}

}  // namespace

Group& renderShop(Group& parent, const DecoMapper& mapper, const std::vector<DecorationRecord>& decorations,
                  engine::Particles& particles) {
  // Gives the first decoration of that type, or null if the slot is empty. The pointer refers into
  // `decorations`.
  const auto inSlot = [&](std::string_view slot) {
    const auto found = std::ranges::find(decorations, slot, &DecorationRecord::itemType);
    return found == decorations.end() ? nullptr : &*found;
  };
  const engine::Screen& screen = parent.stage().screen;
  // Makes the wall's 192 units fill half the screen's height: a height of 768 gives a scale of 2.
  auto& shop = parent.add<Group>().scaled(screen.height / 2 / kWallSize.y);
  // Half the visible width in the shop's units: 1024 at a scale of 2 gives 256.
  const double screenEdge = screen.visibleWidth() / 2 / shop.xScale;

  const DecorationRecord* wallpaper = inSlot("wallpaper");
  if (wallpaper) {
    shop.add<Image>(
            fmt::format("assets/images/game/backgrounds/background_{}_{}.png", wallpaper->location, wallpaper->grade))
        .sized(std::max(kWallSize.x, 2 * screenEdge), kWallSize.y + kWallBleed)
        .anchored(anchor::bottom);
  }

  const ShopLayout layout = layoutOf(mapper.theme);
  // With a screen edge of 256 the side walls end at 276, so 20 units of them are off the screen.
  const double outerEdge = std::max(screenEdge, kLeastHalfRoom);
  RoomEdges edges{outerEdge - layout.sideWallWidth, screenEdge, outerEdge};
  for (const Placement& placement : layout.placements) {
    const DecorationRecord* decoration = inSlot(placement.slot);
    // A slot may have several placements for different grades, and those whose range misses the
    // decoration's grade are skipped.
    if (!decoration || decoration->grade < placement.firstGrade || decoration->grade > placement.lastGrade) continue;
    // Without wallpaper, pictures named after its grade use grade 1.
    const Frame frame = mapper[frameName(placement, *decoration, wallpaper ? wallpaper->grade : 1)];
    const Image& image = addCopies(shop, placement, frame, distanceOf(placement, frame, edges));
    // The real width of the side wall's picture replaces the layout's estimate. Placements that
    // start from the inner edge must come after the side walls in the layout to be set against it.
    if (placement.from == Placement::From::sideWall) edges.inner = outerEdge - frame.size.x;
    if (placement.picture == Placement::Picture::fountain) sprayWater(image, decoration->grade, mapper, particles);
  }
  return shop;
}

}  // namespace game
