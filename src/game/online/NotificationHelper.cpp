/*
 * Schedules local notifications and answers remote ones. Training notifications are also kept as
 * rows in `notificationTable`, because cancelling clears the whole schedule and the remaining ones
 * are rebuilt from those rows. Remote registration passes the device's token to the push service,
 * and a remote message is searched for a number of diamonds and an hour, which decide whether a
 * promotion is granted.
 */
#include "game/online/NotificationHelper.h"

#include <charconv>

#include "device/Http.h"
#include "device/Notifications.h"
#include "device/System.h"
#include "engine/base/Random.h"
#include "game/config/Config.h"
#include "game/db/DbManager.h"
#include "game/db/Ledger.h"
#include "game/db/RecordIo.h"
#include "game/i18n/I18n.h"
#include "game/rules/GameClock.h"

namespace game {
namespace {

struct NotificationRecord {
  std::string itemId;
  GameTime endTime = 0;
  std::string displayName;

  static NotificationRecord fromRow(const sqlite::Row& row) { return readRecord<NotificationRecord>(row); }

  // These names are the columns that `registerTrainingItem` writes and `cancelNotification` reads
  // back.
  static constexpr auto fieldList() {
    using fields::stored;
    return std::tuple{stored(&NotificationRecord::itemId, "itemId", part::kContent),
                      stored(&NotificationRecord::endTime, "endTime", part::kContent),
                      stored(&NotificationRecord::displayName, "displayName", part::kContent)};
  }
};

/// The last number in the text that `suffix` directly follows. One too long to be meant does not count.
std::optional<int> lastNumberBefore(std::string_view text, std::string_view suffix) {
  // Six digits, at most 999999, fit an int, so the conversion below cannot overflow.
  constexpr std::size_t kMostDigits = 6;
  std::optional<int> last;
  for (auto end = text.find(suffix); end != text.npos; end = text.find(suffix, end + 1)) {
    // When only digits precede the suffix, the search gives `npos`, and adding 1 wraps it to 0,
    // the start of the text.
    const std::size_t start = text.substr(0, end).find_last_not_of("0123456789") + 1;
    // The digits must touch the suffix: for "am", "10am" gives 10, while "game" has no digits
    // there and leaves an earlier find in place.
    if (start < end && end - start <= kMostDigits) std::from_chars(&text[start], &text[end], last.emplace());
  }
  return last;
}

/// The hour before which a promotional message counts; 0 when it names none.
int closingHour(std::string_view message) {
  if (const auto morning = lastNumberBefore(message, "am")) return *morning;
  // For example, "8pm" gives 20, to be compared with a 24-hour clock.
  if (const auto afternoon = lastNumberBefore(message, "pm")) return *afternoon + 12;
  return 0;
}

}  // namespace

NotificationHelper::NotificationHelper(device::Notifications& notifications, device::Http& http,
                                       const device::System& system, DbManager& db, const GameClock& clock,
                                       const Config& config, const I18n& i18n, engine::Random& random)
    : notifications_(notifications),
      http_(http),
      system_(system),
      db_(db),
      clock_(clock),
      config_(config),
      i18n_(i18n),
      random_(random) {}

void NotificationHelper::registerPushNotification() {
  notifications_.remoteRegistration.connect(scope_, [this](const std::string& token) { registerDevice(token); });
  notifications_.remoteMessage.connect(scope_, [this](const std::string& message) { grantPromotion(message); });
}

void NotificationHelper::registerScheduleNotification() {
  // This clears the earlier reminder, so that a repeated call does not leave two, and puts the
  // unfinished trainings back.
  cancelNotification("");

  std::tm moment = clock_.getDateTime();
  moment.tm_hour = config_.settings.notifyTime.hour;
  moment.tm_min = config_.settings.notifyTime.min;
  moment.tm_sec = 0;
  const GameTime now = clock_.getTime();
  // A time already reached today moves to tomorrow, or the delay would be zero or negative. At
  // 20:00 with a notify time of 19:30, the reminder comes 23.5 hours later.
  if (system_.fromLocalTime(moment) <= now) ++moment.tm_mday;
  notifications_.schedule({.text = i18n_(random_.between(1, 2) == 1 ? "notificationmessage1" : "notificationmessage2"),
                           .delay = std::chrono::seconds(system_.fromLocalTime(moment) - now)});
}

void NotificationHelper::registerTrainingItem(const std::string& itemId, const std::string& text, int seconds) {
  notifications_.schedule({.text = text, .delay = std::chrono::seconds(seconds), .itemId = itemId});
  // The row holds the end as a point in time, not the delay, so that the rest can be worked out
  // later: 60 seconds from 1000 are stored as 1060, and a rebuild at 1020 schedules 40.
  const NotificationRecord training{.itemId = itemId, .endTime = clock_.getTime() + seconds, .displayName = text};
  db_.write(sqlite::inserter("notificationTable", storedColumns(training, part::kContent)));
}

void NotificationHelper::cancelNotification(std::string_view itemId) {
  notifications_.cancelAll();
  const GameTime now = clock_.getTime();
  // Finished rows go along with the cancelled item, which leaves a delay of at least one second
  // for each row below. The cast makes the comparison numeric however the column stores its value.
  db_.run("DELETE FROM notificationTable WHERE itemId = ? OR CAST(endTime AS INTEGER) <= ?", itemId, now);
  for (const auto& row : db_.all<NotificationRecord>("SELECT * FROM notificationTable")) {
    notifications_.schedule(
        {.text = row.displayName, .delay = std::chrono::seconds(row.endTime - now), .itemId = row.itemId});
  }
}

void NotificationHelper::registerDevice(const std::string& token) {
  constexpr int kAndroid = 3, kApple = 1;
  const Keys& keys = config_.keys;
  const Json request{{"application", keys.PUSHWOOSH},
                     {"device_id", token},
                     {"language", "en"},
                     {"hw_id", system_.info().deviceId},
                     {"timezone", system_.utcOffset(system_.now())},
                     {"device_type", keys.platform == Platform::Android ? kAndroid : kApple},
                     {"projectid", keys.GCM}};
  // The answer is ignored, so a failed registration is not repeated until a token is reported
  // again.
  http_.request({.method = "POST",
                 .url = keys.pushAddress + "/json/1.1/registerDevice",
                 .headers = {{"Content-Type", "application/json"}, {"Accept-Language", "en-US"}},
                 .body = toText({{"request", request}})},
                scope_, [](const device::HttpResponse&) {});
}

void NotificationHelper::grantPromotion(std::string_view message) {
  const int diamonds = lastNumberBefore(message, " diamond").value_or(0);
  // With "8pm" the grant is made up to 19:59. A message that names no hour closes at 0, which
  // every hour has reached, so it grants nothing.
  if (diamonds == 0 || clock_.getDateTime().tm_hour >= closingHour(message)) return;
  earn(db_, Currency::Diamond, diamonds);
  diamondsGranted.emit(i18n_("congratulationdiamond", diamonds));
}

}  // namespace game
