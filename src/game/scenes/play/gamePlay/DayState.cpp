/*
 * Turns served dishes into points and decides how a day closes.
 */
#include "game/scenes/play/gamePlay/DayState.h"

namespace game {

int scoreDish(DayState& state, int price, int ownIngredients) {
  // The combo is raised before it is used, so the first dish counts with 1.
  const int xp = xpFor(price, ++state.combo, ownIngredients, state.prices);
  if (state.isUserSushi) state.treasureParams.ownSushiXp += xp;
  state.score += xp;
  return xp;
}

bool isTargetMet(const DayState& state) {
  return state.score >= state.subRegion.target;
}

Closing closingOf(const DayState& state) {
  const bool isMet = isTargetMet(state);
  // After the boss fight normalGameEnd is true, so a met target then leads to the result.
  if (isMet && !state.isTutMode && !state.normalGameEnd && !state.orderSelection.empty()) return Closing::BossPhase;
  if (!isMet && !state.giveUp) return Closing::OfferContinue;
  return Closing::Result;
}

}  // namespace game
