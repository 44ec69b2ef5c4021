#pragma once

// What each of the tutorial's steps does, in one place: the screens give their nodes ids and tell the moments at
// which a step may come, and ask this table for the rest.

#include <optional>
#include <span>
#include <string_view>

namespace game {

enum class TutorialStyle {
  target,            ///< An arrow at the step's object.
  dragWithNarrator,  ///< An arrow that glides from its first object to its second, and a bubble.
  explain,           ///< An arrow, and a bubble to be tapped.
  narrator,          ///< Only a bubble to be tapped.
};

struct TutorialOptions {
  /// Removes the arrows and bubbles of earlier steps first.
  bool destroyPrevLayer = false;

  /// Gives a `target` step a bubble.
  bool showNarrator = false;

  /// The narrator leaves when the bubble of a `narrator` step is tapped.
  bool removeSensei = false;

  /// The narrator of earlier steps leaves before this one shows.
  bool dismissSensei = false;
};

/// Where a step is shown.
enum class TutorialScreen { day, hub, capsuleMachine, store, helperChoice };

/// The moment that brings a step, which shows then if it is the next to be completed.
enum class TutorialCue {
  bubbleTapped,  ///< The bubble of the step before was tapped.
  dayOpened,
  customerSeated,
  customerLeft,
  firstPartLaid,  ///< The first part of a dish went onto the board.
  furtherPartLaid,
  dishThrownAway,
  matTapped,
  hubGreets,  ///< The hub's doors have opened.
  hubEntered,
  inviteClosed,
  stagesShown,  ///< A country's stages have slid in.
  bagLanded,    ///< The capsule machine's diamond bag is in place.
  prizeGone,    ///< The capsule machine's prize has been sent away.
  storeOpened,
  learningOver,  ///< A recipe was sped up or learned in the store, or there was none to speed up.
  helpersShown,
};

/// When a step counts as done.
enum class TutorialEnd {
  shown,
  bubbleTapped,
  targetTouched,
};

struct TutorialStepPlan {
  std::string_view key;
  /// The key of its text, where it shares that of another step; else its own key.
  std::string_view textKey;
  TutorialScreen screen;
  TutorialCue cue;
  TutorialStyle style;
  TutorialOptions options;

  /// The id of what the arrow points at, or what is dragged, which may be touched during the step.
  std::string_view target;

  /// The id of where a drag ends, which may be touched too.
  std::string_view drop;

  TutorialEnd end = TutorialEnd::shown;

  /// Without its target, the step is a bubble alone, whose tap sends the narrator away.
  bool speaksWithoutTarget = false;

  /// The place among the day's dishes of the one that the customer orders until this step has been completed.
  std::optional<std::size_t> teaches;

  /// The key of the text that it shows. That of "usediamondforbettersushi" is to be filled with `diamondDraw`.
  std::string_view shownTextKey() const { return textKey.empty() ? key : textKey; }
};

/// The ids of what the screens give by its part, where a node's name is data (a dish's recipe, a country's id).
namespace tutorialRole {
inline constexpr std::string_view dish = "dish";          ///< The dish on the board.
inline constexpr std::string_view customer = "customer";  ///< Each in turn: the first is that of the first drag.
inline constexpr std::string_view country = "country";    ///< An open country.
inline constexpr std::string_view stage = "stage";        ///< The stage in front.
}  // namespace tutorialRole

/// Every step, in the order in which they are taught.
std::span<const TutorialStepPlan> tutorialPlan();

const TutorialStepPlan* planOf(std::string_view key);

}  // namespace game
