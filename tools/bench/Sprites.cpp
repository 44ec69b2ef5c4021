/*
 * Compares the cost of drawing many moving sprites through the engine's stage with that of handing
 * the same quads to SDL in one call. Both ways move the swarm first and end in finishFrame, so
 * each timing covers a whole frame, including the driver's work. They share the sprites' positions
 * and rotations, so the swarm moves on with each draw of either kind. The ratio of the two means
 * tells how far the engine is from that floor.
 */
#include <cmath>

#include "bench/Benchmarks.h"
#include "bench/Measure.h"
#include "engine/assets/TextureSource.h"
#include "engine/base/Random.h"
#include "engine/render/Sdl.h"
#include "engine/window/Window.h"
#include "support/engine/StageRig.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kFrames = 200;
constexpr double kPixelsPerUnit = 2;
// In stage units: 8, which is 16 pixels.
constexpr double kSide = 16 / kPixelsPerUnit;

/// Sprites that wander about the screen, and two ways of drawing them.
class Swarm {
public:
  explicit Swarm(int count) {
    // A fixed seed, so that runs start from the same swarm.
    Random random(1);
    for (int i = 0; i < count; ++i) {
      auto& sprite = rig_.stage().scenes().add<Image>(frame_).sized(kSide, kSide);
      sprite.at(random.uniform(kField.left, kField.right), random.uniform(kField.top, kField.bottom));
      flies_.push_back({&sprite, {random.uniform(-1, 1), random.uniform(-1, 1)}});
    }
    const Bitmap page = frame_.source->pixels(1);
    texture_.reset(SDL_CreateTextureFromSurface(&rig_.window().sdlRenderer(), surfaceOver(page).get()));
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
    // One frame is drawn before the caller starts timing, so what the first one alone has to set
    // up stays out of the samples.
    drawTree();
  }

  void drawTree() {
    move();
    rig_.step();
    rig_.window().draw(rig_.stage());
    finishFrame(rig_.window());
  }

  void drawStraight() {
    move();
    // Keeps its capacity, so later frames do not allocate again.
    vertices_.clear();
    const Box& region = frame_.region;
    // The packed box scaled to the sprite's side. In a frame 32 wide, a box from 2 to 30 becomes
    // 0.5 to 7.5; corner() then takes off half the side, giving -3.5 to 3.5, so that the sprite
    // turns about its middle.
    const Box shape = Transform::scaling({kSide / frame_.size.x, kSide / frame_.size.y})(frame_.packed);
    for (const Fly& fly : flies_) {
      const auto angle = static_cast<float>(fly.sprite->rotation * kRadiansPerDegree);
      const Transform place{std::cos(angle), std::sin(angle), -std::sin(angle),
                            std::cos(angle), fly.sprite->x,   fly.sprite->y};
      const auto corner = [&](double Box::*x, double Box::*y) {
        const Vec2 pixel = place(Vec2{shape.*x - kSide / 2, shape.*y - kSide / 2}) * kPixelsPerUnit;
        return SDL_Vertex{{float(pixel.x), float(pixel.y)}, {255, 255, 255, 255}, {float(region.*x), float(region.*y)}};
      };
      const SDL_Vertex first = corner(&Box::left, &Box::top), third = corner(&Box::right, &Box::bottom);
      // Two triangles that share a diagonal, six vertices a sprite: 60,000 for the swarm of
      // 10,000.
      vertices_.insert(vertices_.end(),
                       {first, corner(&Box::right, &Box::top), third, first, third, corner(&Box::left, &Box::bottom)});
    }
    SDL_Renderer* renderer = &rig_.window().sdlRenderer();
    SDL_RenderClear(renderer);
    SDL_RenderGeometry(renderer, texture_.get(), vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    finishFrame(rig_.window());
  }

private:
  struct Fly {
    Image* sprite;
    Vec2 velocity;
  };

  static constexpr Box kField{10, 10, 560, 310};

  void move() {
    for (auto& [sprite, velocity] : flies_) {
      // Turns back along its own path when the next step would leave the field.
      if (!kField.contains(sprite->position() + velocity)) velocity = -velocity;
      sprite->at(sprite->position() + velocity).rotation += 3;
    }
  }

  // The order matters: frame_ is looked up through rig_, and texture_ must be destroyed before the
  // rig whose renderer made it.
  StageRig rig_;
  Frame frame_ = rig_.stage().assets.sheet("game/game_ui")["coin_icon"];
  std::vector<Fly> flies_;
  SdlPtr<SDL_Texture> texture_;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace

void sprites() {
  for (const int thousands : {1, 10}) {
    Swarm swarm(thousands * 1000);
    Samples tree, straight;
    // In turn, so that whatever else the machine does weighs on both alike.
    for (int frame = 0; frame < kFrames; ++frame) {
      tree.time([&] { swarm.drawTree(); });
      straight.time([&] { swarm.drawStraight(); });
    }
    report("sprites_" + std::to_string(thousands) + "k_ms", tree.mean());
    if (thousands == 10) report("sprites_10k_floor_ratio", tree.mean() / straight.mean());
  }
}

}  // namespace bench
