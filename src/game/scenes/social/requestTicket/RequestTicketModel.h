#pragma once

#include <string>
#include <vector>

namespace game {

class DbManager;
struct RegionRecord;

/// What a ticket to a locked country brings, and how far friends have helped towards it.
struct TicketOffer {
  /// The country's `refName`, which is also the key of its name, and its id, which names it on the edition's map.
  std::string countryName;
  std::string regionId;

  /// Friends can be asked only once the country before has been played through.
  bool isPrevCountryCompleted = false;
  int totalDecoCount = 0;
  int totalUnlockLocations = 0;

  /// The friends whose tickets count towards this country.
  std::vector<std::string> tickets;
};

TicketOffer getTicketOffer(DbManager& db, const RegionRecord& country);

}  // namespace game
