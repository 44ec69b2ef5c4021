#pragma once

#include "game/ui/Display.h"

namespace game {

class ParticleHelper;
struct GachaResult;

/// A capsule that rises to the middle of the screen, opens on its reward and waits for a tap. It removes itself.
class GachaReveal : public engine::Fluent<GachaReveal, Group> {
public:
  struct Captions {
    /// The frame of the banner.
    std::string banner;
    std::string youGet;
    std::string rewardName;
  };

  GachaReveal(engine::Stage& stage, ParticleHelper& particles, const GachaResult& result, Captions captions);

  /// At the player's tap, when the reward has flown to the corner, and when it has faded there.
  engine::Signal<> dismissed, stowed, gone;

private:
  void open();
  void showCaptions();
  void showStar(int number);
  void awaitTap();
  void dismiss();

  ParticleHelper& particles_;
  Captions captions_;
  int ranking_;
  Ref<DisplayObject> dim_, tapLayer_;
  Ref<Group> capsule_, picture_, stars_, smoke_, labels_;
  Ref<Image> bottom_, top_, mark_, markGlow_, burst_, banner_;
};

}  // namespace game
