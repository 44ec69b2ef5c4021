/*
 * Plays the medal and the level-up, both built on flyThrough. That function sets up the veil, the
 * shine and the whole timetable, and returns the flying group, to which the caller adds its
 * pictures. When the last fade ends the layer is removed, taking the group with it, and only then
 * does onDone run.
 */
#include "game/scenes/play/endOfDay/Celebrations.h"

#include <algorithm>

#include "engine/Stage.h"
#include "game/ui/Bounce.h"
#include "game/ui/Controls.h"
#include "game/ui/Style.h"

namespace game {
namespace {

constexpr Millis kVeilFade = 300ms;
constexpr Millis kRise = 500ms;
constexpr Millis kLeave = 1500ms;

struct Flight {
  double shineScale = 1;
  Millis stay{};
  double veil = 0.2;
  /// A glaring shine brightens what lies under it; a soft one is laid over it.
  bool glares = true;
};

/// Gives the group that rises behind a veil, stays for a while and leaves upwards, with a shine turning in it.
Group& flyThrough(Group& parent, const Frame& shine, const Flight& flight, std::function<void()> onDone) {
  const engine::Screen& screen = parent.stage().screen;
  const Millis stay = flight.stay;
  auto& layer = parent.add<Group>();
  auto& veil = addDimLayer(layer, flight.veil);
  veil.tweenFrom({.alpha = 0, .time = kVeilFade});

  // It starts and ends a little way off the screen, which is not far enough to hide the shine.
  auto& flyer = layer.add<Group>().at(screen.width / 2, screen.height + 100).hidden();
  auto& glow = flyer.add<Image>(shine).scaled(flight.shineScale);
  if (flight.glares) glow.blended(engine::Blend::screen);
  startSpinning(glow);
  // Shown only once the veil is up, because the shine would reach into the screen from the
  // starting point.
  flyer.after(kVeilFade, [&flyer] { flyer.isVisible = true; });
  flyer.tweenTo({.y = screen.height / 2, .time = kRise, .delay = kVeilFade, .ease = Ease::outExpo});
  // Both tweens move y, so this one waits until the rise and the stay are over. With a stay of
  // 1000 ms, the veil is up at 300, the group arrives at 800, leaves from 1800 to 3300, and the
  // layer has faded at 3600. With no stay the end comes at 2600.
  flyer.tweenTo({.y = -100, .time = kLeave, .delay = kVeilFade + kRise + stay, .ease = Ease::inExpo});

  layer.tweenTo({.alpha = 0,
                 .time = kVeilFade,
                 .delay = kVeilFade + kRise + stay + kLeave,
                 .onComplete = [&layer, onDone = std::move(onDone)] {
                   layer.remove();
                   onDone();
                 }});
  return flyer;
}

}  // namespace

void animateMedal(Group& parent, int grade, std::string caption, std::function<void()> onDone) {
  constexpr std::string_view kMedals[] = {"bronze_medal", "silver_medal", "gold_medal"};
  const ImageSheet sheet = parent.stage().assets.sheet(kSenseiUiSheet);
  auto& flyer =
      flyThrough(parent, sheet["shine_white"], {.shineScale = 1.7, .veil = 0.45, .glares = false}, std::move(onDone));
  // Grades outside the range take the nearest medal: 0 gives bronze and 4 gives gold.
  flyer.add<Image>(sheet[kMedals[std::clamp(grade, 1, 3) - 1]]).scaled(1.8);
  auto& ribbon = flyer.add<Group>().at(0, 84);
  ribbon.add<Image>(parent.stage().assets.sheet("dayEnd/dayEnd_levelUp")["medal_ribbon"]);
  newOutlineText(ribbon, std::move(caption), primary(17).fitted(116).outlined(2.5, rgb(0x7a, 0x1c, 0x16))).at(0, -2);
}

void animateLevelUp(Group& parent, bool inJapanese, std::function<void()> onDone) {
  const ImageSheet sheet = parent.stage().assets.sheet("dayEnd/dayEnd_levelUp");
  auto& banner = flyThrough(parent, sheet["shine"], {.shineScale = 1.4, .stay = 1000ms}, std::move(onDone));
  banner.add<Image>(sheet["scroll"]);
  // The delays count from the moment the veil is up, so the three pictures start to grow at 700,
  // 900 and 1100 ms. The first begins while the banner is still rising, which ends at 800.
  const auto popUp = [&](std::string_view frame, double y, Millis delay) {
    banner.add<Image>(sheet[frame])
        .at(0, y)
        .tweenFrom({.scale = 0.01, .time = 800ms, .delay = kVeilFade + delay, .ease = Ease::outExtremeElastic});
  };
  popUp("level", -42, 400ms);
  popUp("up", 10, 600ms);
  popUp(inJapanese ? "congratulation_japan" : "congratulation", 62, 800ms);
}

}  // namespace game
