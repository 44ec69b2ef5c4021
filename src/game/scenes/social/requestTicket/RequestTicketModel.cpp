/*
 * Gathers from the database what the ticket board shows for one country.
 */
#include "game/scenes/social/requestTicket/RequestTicketModel.h"

#include "game/db/DbManager.h"
#include "game/db/Queries.h"

namespace game {
namespace {

int getTotalDecoCount(DbManager& db, int country) {
  return db.value<int>("SELECT COUNT(*) FROM decorationTable WHERE location = ?", country);
}

// A row whose parent is empty or NULL is left out, since the comparison holds for neither.
int getUnlockLocationCount(DbManager& db, int country) {
  return db.value<int>("SELECT COUNT(*) FROM regionTable WHERE country = ? AND parent != ''", country);
}

}  // namespace

TicketOffer getTicketOffer(DbManager& db, const RegionRecord& country) {
  // For country 3 this asks whether country 2 is completed.
  TicketOffer offer{.countryName = country.refName,
                    .regionId = country.regionId,
                    .isPrevCountryCompleted = isCountryCompleted(db, country.country - 1),
                    .totalDecoCount = getTotalDecoCount(db, country.country),
                    .totalUnlockLocations = getUnlockLocationCount(db, country.country)};
  // Otherwise the list stays empty, and the board draws each slot as uncollected even if tickets
  // are stored.
  if (offer.isPrevCountryCompleted) offer.tickets = db.dbSettings.inviteTickets;
  return offer;
}

}  // namespace game
