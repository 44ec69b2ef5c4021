/*
 * Paints the backdrop of the hub and moves a few clouds over it from left to right. The
 * constructor places the clouds, but they stand still until startCloud sets a timer that shifts
 * them on every frame, and stopCloud halts them where they are. Places, heights and speeds are all
 * drawn from `random_`, so the order of the draws decides what a seed looks like.
 */
#include "game/scenes/hub/mainMenu/map/WorldMap.h"

#include "engine/Stage.h"
#include "game/ui/Controls.h"

namespace game {
namespace {

constexpr Vec2 kHalfSize{338, 384};
constexpr int kCloudCount = 3;
constexpr double kSlowCloud = 0.3;
/// How far beyond the screen's sides a cloud turns round.
constexpr double kCloudMargin = 50;

}  // namespace

WorldMap::WorldMap(engine::Stage& stage, std::uint64_t seed) : Group(stage), random_(seed) {
  const engine::Screen& screen = stage.screen;
  add<Rectangle>(screen.visibleSize(), rgb(226, 240, 240)).at(screen.center());
  auto& map = add<Group>().at(screen.center());
  // The two halves meet at the group's origin, the screen's centre, and make a map of 676 by 384.
  map.add<Image>("assets/images/main/map/map1.png").sized(kHalfSize.x, kHalfSize.y).anchored(anchor::right);
  map.add<Image>("assets/images/main/map/map2.png").sized(kHalfSize.x, kHalfSize.y).anchored(anchor::left);

  for (int count = 0; count < kCloudCount; ++count) {
    auto& cloud = add<Image>(stage.assets.sheet(kMainMenuUiSheet)["cloud"]);
    cloud.x = random_.uniform(screen.left() - kCloudMargin, screen.right());
    cloud.y = cloudHeight();
    clouds_.push_back({cloud, random_.between(1, 2) * kSlowCloud});
  }
}

void WorldMap::startCloud() {
  stopCloud();
  drift_ = everyFrame([this] { driftClouds(); });
}

void WorldMap::driftClouds() {
  const engine::Screen& screen = stage().screen;
  for (const auto& [cloud, speed] : clouds_) {
    cloud->x += speed;
    if (cloud->x > screen.right() + kCloudMargin) cloud->at(screen.left() - kCloudMargin, cloudHeight());
  }
}

double WorldMap::cloudHeight() {
  return random_.uniform(20, stage().screen.height - 70);
}

}  // namespace game
