/*
 * Keeps one constant table of placements per theme and hands out the matching one with its side
 * wall's width. The span that layoutOf returns points into a table with static storage, so it
 * stays valid and copies no entries. Moving a row changes what it overlaps.
 */
#include "game/scenes/play/restaurant/ShopLayout.h"

namespace game {
namespace {

using enum Placement::Copies;
using enum Placement::From;
using enum Placement::Picture;

/// Two lanterns of a row that only one grade shows.
constexpr Placement lanterns(int grade, double outward, double y, double scale = 1) {
  // The grade is both the first and the last, so a row for grade 2 vanishes at grade 3, which has
  // to list its own.
  return {"lanterns", pair, outward, y, anchor::center, center, storeImg, scale, grade, grade};
}

/// What a grade adds to the grades before it.
constexpr Placement added(std::string_view slot, int grade, Placement::Copies copies, double outward, double y,
                          double scale = 1) {
  // The last grade keeps its default of 4, so a row added at grade 2 shows from 2 to 4, always
  // with grade 2's picture.
  return {slot, copies, outward, y, anchor::center, center, ofFirstGrade, scale, grade};
}

// Grade 3's smaller, higher lanterns come before its full-size ones, which therefore hang in
// front.
constexpr Placement kChina[] = {
    {"frame", mirrored, 100, -36},
    {"fireCracker", pair, 112, -125},
    {"pillars", mirrored, 150, -70},
    lanterns(1, 60, -150),
    lanterns(2, 30, -150),
    lanterns(2, 90, -150),
    lanterns(3, 25, -162, 0.9),
    lanterns(3, 75, -162, 0.9),
    lanterns(3, 30, -146),
    lanterns(3, 90, -146),
    {"divider", mirrored, 0, -200, anchor::topLeft, sideWall, byWallpaper},
    {"pillarDeco", mirrored, 0, -200, anchor::topLeft, innerEdge},
    {"painting", pair, 50, -110, anchor::center, innerEdge},
};

constexpr Placement kJapan[] = {
    {"noren", right, 0, -145},
    {"scroll", pair, 122, -78},
    {"lantern", pair, 105, -150},
    {"divider", mirrored, 0, 0, anchor::bottomLeft, sideWall, byWallpaper},
    {"fountain", left, 100, 0, anchor::bottom, center, fountain},
    {"painting", right, 73, -112, anchor::center, innerEdge},
};

// At grade 3 the lights of grades 1 to 3 hang together, each pair further out, higher and larger
// than the last. The lightboxes are not built by added(), so from grade 2 on both show the picture
// of the grade in use.
constexpr Placement kKorea[] = {
    added("hanbok", 1, left, 112, -125),
    added("hanbok", 2, left, 112, -85),
    added("hanbok", 3, left, 112, -45),
    {"fan", right, 112, -105},
    {"pillar", mirrored, 155, -80},
    added("light", 1, pair, 100, -150, 0.7),
    added("light", 2, pair, 110, -160, 0.8),
    added("light", 3, pair, 120, -170, 0.9),
    added("light", 4, pair, 130, -180),
    {"sideWall", mirrored, 0, -200, anchor::topLeft, sideWall},
    {.slot = "lightbox", .copies = right, .outward = 0, .y = -138, .scale = 0.6},
    {.slot = "lightbox", .copies = right, .outward = 0, .y = -165, .scale = 0.8, .firstGrade = 2},
    {"taegeuk", left, 65, -105, anchor::center, innerEdge},
    {"lantern", right, 65, -115, anchor::center, innerEdge},
};

// A pair that two grades share is listed once for each, as the one at 95 is for grades 2 and 3.
constexpr Placement kTaiwan[] = {
    {"panel", left, 108, -85},
    {"teapotShelf", right, 118, -85},
    {"pillars", mirrored, 175, -85},
    lanterns(1, 110, -150),
    lanterns(2, 95, -155, 0.7),
    lanterns(2, 110, -150),
    lanterns(3, 95, -155, 0.7),
    lanterns(3, 37.5, -150),
    lanterns(3, 112.5, -150),
    {"divider", mirrored, 0, 0, anchor::bottomLeft, sideWall, byWallpaper},
    {"glass", left, 0, 0, anchor::bottomLeft, screenEdge},
    {"charm", right, 53, -105, anchor::center, innerEdge},
};

}  // namespace

ShopLayout layoutOf(Theme theme) {
  switch (theme) {
    case Theme::China: return {kChina, 82};
    case Theme::Korea: return {kKorea, 124};
    case Theme::Taiwan: return {kTaiwan, 90};
    // Leaves the switch for the final return, which also gives any value outside the enumeration a
    // layout.
    case Theme::Japan: break;
  }
  return {kJapan, 129};
}

}  // namespace game
