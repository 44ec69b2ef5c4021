/*
 * Holds the script of the tutorial as one constant table and hands it out whole or one step at a
 * time by key. The order of the entries is the order of teaching, from the first day through the
 * hub, the capsule machine and the store to the choice of a helper. Each entry names the moment
 * that brings it, and neighbours may share one: "tapseaweed" and "dragtamago" both wait for a
 * further part to be laid, and only their order tells them apart. Moving an entry therefore
 * changes which step answers a moment.
 */
#include "game/datatables/TutorialPlan.h"

#include <algorithm>

namespace game {
namespace {

using enum TutorialCue;
using enum TutorialScreen;
using enum TutorialStyle;
using tutorialRole::country, tutorialRole::customer, tutorialRole::dish, tutorialRole::stage;

// For a step that follows others in a chain: when "taptamago" points at the egg, the arrow that
// "taprice" left at the rice has to go.
constexpr TutorialOptions kClean{.destroyPrevLayer = true};
// Opens the arrows of each of the four lessons. In the first, "ordertamago" does not send the
// narrator away when its bubble is tapped, so "taprice" has to do it before it shows.
constexpr TutorialOptions kCleanAlone{.destroyPrevLayer = true, .dismissSensei = true};
// For arrows that need words beside them, as on the hub and in the store. "gogachatut" spells out
// its options instead, because it has a bubble too but leaves the earlier layer in place.
constexpr TutorialOptions kCleanSpoken{.destroyPrevLayer = true, .showNarrator = true};
/// A lesson's announcement, after which the sensei leaves the board to the player.
constexpr TutorialOptions kAnnounce{.destroyPrevLayer = true, .removeSensei = true};
// A step without an explicit end is done as soon as it is shown, which suits arrows whose
// successor waits for a part to be laid. The alias also keeps two enumerators apart: bubbleTapped
// alone means the cue here, since the cues are brought in by using enum, so an end has to be
// written with its type.
constexpr auto kTapped = TutorialEnd::bubbleTapped;

// The first day teaches four dishes, one to each of the first four customers: each lesson is announced, then every
// part is pointed at in turn, and the dish is dragged to the customer.
// clang-format off
constexpr TutorialStepPlan kPlan[] = {
    {.key = "welcometotamberlo", .screen = day, .cue = dayOpened, .style = narrator, .end = kTapped},
    {.key = "guidetobechef", .screen = day, .cue = bubbleTapped, .style = narrator, .end = kTapped},
    {.key = "thisisyourcustomer", .screen = day, .cue = customerSeated, .style = narrator, .options = kClean,
     .end = kTapped},
    {.key = "ordertamago", .screen = day, .cue = bubbleTapped, .style = narrator, .end = kTapped},
    {.key = "taprice", .screen = day, .cue = bubbleTapped, .style = target, .options = kCleanAlone, .target = "rice",
     .teaches = 2},
    {.key = "taptamago", .screen = day, .cue = firstPartLaid, .style = target, .options = kClean, .target = "egg"},
    {.key = "tapseaweed", .screen = day, .cue = furtherPartLaid, .style = target, .options = kClean,
     .target = "seaweed"},
    {.key = "dragtamago", .screen = day, .cue = furtherPartLaid, .style = dragWithNarrator, .options = kClean,
     .target = dish, .drop = customer},

    {.key = "maketemaki", .screen = day, .cue = customerSeated, .style = narrator, .options = kAnnounce,
     .end = kTapped},
    {.key = "tapseaweed4", .textKey = "tapseaweed", .screen = day, .cue = bubbleTapped, .style = target,
     .options = kCleanAlone, .target = "seaweed"},
    {.key = "taprice4", .textKey = "taprice", .screen = day, .cue = firstPartLaid, .style = target, .options = kClean,
     .target = "rice", .teaches = 3},
    {.key = "taptuna", .screen = day, .cue = furtherPartLaid, .style = target, .options = kClean, .target = "tuna"},
    {.key = "dragtunatemaki", .screen = day, .cue = furtherPartLaid, .style = dragWithNarrator, .options = kClean,
     .target = dish, .drop = customer},

    // When the second customer has gone, the sensei explains the bars at the top of the screen.
    {.key = "explaincombobar1", .screen = day, .cue = customerLeft, .style = explain, .options = kClean,
     .target = "comboBar", .end = kTapped},
    {.key = "explaincombobar2", .screen = day, .cue = bubbleTapped, .style = explain, .options = kClean,
     .target = "comboBar", .end = kTapped},
    {.key = "explaintargetbar", .screen = day, .cue = bubbleTapped, .style = explain, .options = kClean,
     .target = "dailyTargetBar", .end = kTapped},
    {.key = "explaintimer", .screen = day, .cue = bubbleTapped, .style = explain, .options = kClean,
     .target = "clockBox", .end = kTapped},

    {.key = "makegunkan", .screen = day, .cue = customerSeated, .style = narrator, .options = kAnnounce,
     .end = kTapped},
    {.key = "taprice2", .textKey = "taprice", .screen = day, .cue = bubbleTapped, .style = target,
     .options = kCleanAlone, .target = "rice", .teaches = 0},
    {.key = "tapseaweed2", .textKey = "tapseaweed", .screen = day, .cue = firstPartLaid, .style = target,
     .options = kClean, .target = "seaweed"},
    {.key = "tapsujiko", .screen = day, .cue = furtherPartLaid, .style = target, .options = kClean,
     .target = "smallsalmonegg"},
    {.key = "dragsujikogunkan", .screen = day, .cue = furtherPartLaid, .style = dragWithNarrator, .options = kClean,
     .target = dish, .drop = customer},

    // The fourth lesson starts with a mistake: a roll is begun without the mat, and thrown away.
    {.key = "makehosomaki", .screen = day, .cue = customerSeated, .style = narrator, .options = kAnnounce,
     .end = kTapped},
    {.key = "tapmistakeseaweed", .screen = day, .cue = bubbleTapped, .style = target, .options = kCleanAlone,
     .target = "seaweed"},
    {.key = "opsthrowaway", .screen = day, .cue = firstPartLaid, .style = dragWithNarrator, .options = kClean,
     .target = dish, .drop = "dustbin"},
    {.key = "tapscrollmat", .screen = day, .cue = dishThrownAway, .style = target, .options = kAnnounce,
     .target = "scrollMat", .teaches = 1},
    {.key = "tapseaweed3", .textKey = "tapseaweed", .screen = day, .cue = matTapped, .style = target, .options = kClean,
     .target = "seaweed"},
    {.key = "taprice3", .textKey = "taprice", .screen = day, .cue = firstPartLaid, .style = target, .options = kClean,
     .target = "rice"},
    {.key = "tapsalmon", .screen = day, .cue = furtherPartLaid, .style = target, .options = kClean,
     .target = "salmon"},
    {.key = "dragsalmonhosomaki", .screen = day, .cue = furtherPartLaid, .style = dragWithNarrator,
     .options = kClean, .target = dish, .drop = customer},

    // Back on the hub, the tutorial leads through the kitchen's draw and store, and into the first stage.
    {.key = "thisismainmenu", .screen = hub, .cue = hubGreets, .style = narrator, .end = kTapped},
    {.key = "gogachatut", .screen = hub, .cue = bubbleTapped, .style = target, .options = {.showNarrator = true},
     .target = "gachaBtn"},
    {.key = "usediamondforbettersushi", .screen = capsuleMachine, .cue = bagLanded, .style = target,
     .options = kCleanSpoken, .target = "diamondBtn"},
    {.key = "usepalpointfornormalsushi", .screen = capsuleMachine, .cue = prizeGone, .style = narrator,
     .end = kTapped},
    {.key = "checkoutsushiinstore", .screen = capsuleMachine, .cue = bubbleTapped, .style = target,
     .options = {.destroyPrevLayer = true, .showNarrator = true, .dismissSensei = true}, .target = "storeBtn"},
    {.key = "useddiamondstospeedup", .textKey = "usediamondstospeedup", .screen = store, .cue = storeOpened,
     .style = target, .options = kCleanSpoken, .target = "speedUpBtn"},
    {.key = "backtomainmenu", .screen = store, .cue = learningOver, .style = target, .options = kCleanSpoken,
     .target = "backBtn"},
    {.key = "invitefriendsforreward", .screen = hub, .cue = hubEntered, .style = target, .options = kCleanSpoken,
     .target = "inviteBtn"},
    {.key = "tutends", .screen = hub, .cue = inviteClosed, .style = narrator,
     .options = {.destroyPrevLayer = true, .showNarrator = true, .removeSensei = true}},
    {.key = "entergame", .screen = hub, .cue = bubbleTapped, .style = target, .options = kCleanSpoken,
     .target = country, .end = TutorialEnd::targetTouched},
    {.key = "taplocation", .screen = hub, .cue = stagesShown, .style = target, .options = kClean, .target = stage},
    {.key = "usehelpertoearnpalpoint", .screen = helperChoice, .cue = helpersShown, .style = target,
     .options = kCleanSpoken, .target = "helperCard", .speaksWithoutTarget = true},
};
// clang-format on

}  // namespace

// The span views a constant array that lives as long as the program, so steps may be kept by
// pointer or by index. The dishes taught are at places 2, 3, 0 and 1 of the day's dishes, so the
// lessons do not follow the order of that list. Each lesson names its place in a single entry, the
// one whose completion ends the fixed order: in the second lesson that is "taprice4", not the
// arrow before it.
std::span<const TutorialStepPlan> tutorialPlan() {
  return kPlan;
}

// Looks a step up by its own key, never by the key of its text. "usediamondstospeedup" gives null,
// because it is only the text of the step "useddiamondstospeedup".
const TutorialStepPlan* planOf(std::string_view key) {
  // The search compares whole keys, case included, and stops at the first match, so keys must be
  // unique. This is why the repeated arrows at rice and seaweed carry numbers, as in "taprice2",
  // and share their text through textKey. The numbers do not give the order of the lessons:
  // "taprice4" comes before "taprice2".
  const auto* found = std::ranges::find(kPlan, key, &TutorialStepPlan::key);
  // A failed search yields the position past the last step, which must not be read, so it is
  // turned into null for callers to test. A found step belongs to the table and is not to be
  // freed.
  return found == std::end(kPlan) ? nullptr : found;
}

}  // namespace game
