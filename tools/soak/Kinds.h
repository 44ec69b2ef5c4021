#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace soak {

/// One run of a kind. The same seed gives the same run.
struct Run {
  std::uint64_t seed = 1;
  /// The run of a few seconds that is part of the tests.
  bool isShort = false;
  /// For what a run has measured.
  std::ostream& report;
};

/// A long, random trial of one of the game's promises. It throws when it finds the promise broken.
struct Kind {
  std::string_view name;
  void (*run)(const Run&);
  /// A whole soak tries the seeds from 1 to this.
  int seeds = 1;
};

std::span<const Kind> allKinds();

/// Ends the run as a failure unless the promise holds.
void require(bool holds, const std::string& complaint);

/// Nothing is lost or doubled while the backend drops, delays, refuses or garbles a third of its answers.
void soakFlakyBackend(const Run& run);

/// The server outlives mutated requests, and they change no account without its own session.
void soakMutatedRequests(const Run& run);

/// Random touches, drags, back keys, suspends, clock jumps and network faults break nothing, and the hub can always be
/// reached again.
void soakRandomTouches(const Run& run);

/// Kills at random moments leave sound files, a game that starts, and balances in step with their journal and goods.
void soakKills(const Run& run);

/// A new player clears the campaign: at a human pace without buying anything, or quickly and buying.
void soakCampaign(const Run& run);

/// The middle of five new players who never pay clears the first country within a week.
void soakPace(const Run& run);

}  // namespace soak
