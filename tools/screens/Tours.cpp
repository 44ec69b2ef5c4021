/*
 * Lists the picture tours by name and works out the devices and languages in which each is shot. A
 * row joins a name with a function and, where needed, an edition; one function can serve several
 * rows, as tourMap does for the map of each edition. viewsOf turns a row into the options of the
 * rigs to run it on.
 */
#include "screens/Tours.h"

namespace screens {
namespace {

// A tour is part of allTours only once it has a row here.
constexpr Tour kTours[] = {
    {"doors", tourDoors},
    {"accountRenewed", tourAccountRenewed},

    // The play day.
    {"tutorialDay", tourTutorialDay},
    {"cooking", tourCooking},
    {"restaurants", tourRestaurants},
    {"gamePlay", tourGamePlay},
    {"dayDialogs", tourDayDialogs},
    {"endOfDay", tourEndOfDay},

    // The hub.
    {"map", tourMap},
    {"mapJapan", tourMap, "japan"},
    {"mapKorea", tourMap, "korea"},
    {"mapTaiwan", tourMap, "taiwan"},
    {"mapChina", tourMap, "china"},
    {"hubTutorial", tourHubTutorial},
    {"dailyDiamond", tourDailyDiamond},
    {"newsletter", tourNewsletter},
    {"invitations", tourInvitations},
    {"dailyReward", tourDailyReward},
    {"tutorialConfirmation", tourTutorialConfirmation},
    {"settings", tourSettings},
    {"announcement", tourAnnouncement},
    {"sushi", tourSushi},

    // The kitchen and the shops.
    {"store", tourStore},
    {"diamonds", tourDiamonds},
    {"diamondsJapan", tourDiamonds, "japan"},
    {"gacha", tourGacha},
    {"fridge", tourFridge},
    {"fridgeRefill", tourFridgeRefill, "japan"},
    {"treasure", tourTreasure},
    {"library", tourLibrary},
    {"sensei", tourSensei},

    // Friends.
    {"socialPrompts", tourSocialPrompts},
    {"selectHelper", tourSelectHelper},
    {"requestTicket", tourRequestTicket},
    {"socialSheets", tourSocialSheets},
};

}  // namespace

std::span<const Tour> allTours() {
  // The array has static storage, so the span stays valid for the whole run.
  return kTours;
}

// The edition "world" gives six views, three devices in each of two languages. Any other gives
// three: "japan" in Japanese, "korea" in English.
std::vector<game::RigOptions> viewsOf(const Tour& tour) {
  const std::string edition(tour.edition);
  std::vector<game::RigOptions> views;
  for (const char* language : {"en", "ja"}) {
    // Another edition chooses its language itself: the japan edition speaks Japanese, the others fall back to English.
    if (edition != "world" && language != std::string_view(edition == "japan" ? "ja" : "en")) continue;
    views.push_back({.edition = edition, .device = "android", .language = language});
    views.push_back({.edition = edition, .device = "iphone-short", .language = language});
    // Only the iPad takes the edition's .hd form, such as "japan.hd".
    views.push_back({.edition = edition + ".hd", .device = "ipad", .language = language});
  }
  return views;
}

}  // namespace screens
