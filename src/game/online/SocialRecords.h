#pragma once

// What the social network tells the game. Each decoder gives nothing for an error and for a malformed answer.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sqlite/Fields.h"

namespace device {
struct SocialAnswer;
}

namespace game {

/// The player or a friend.
struct SocialProfile {
  std::string id;
  std::string name;
  std::optional<std::string> firstName;
  std::optional<std::string> lastName;
  std::optional<std::string> email;

  static constexpr auto fieldList() {
    using namespace sqlite::field;
    return std::tuple{sent(&SocialProfile::id, "id", kRequired), sent(&SocialProfile::name, "name"),
                      sent(&SocialProfile::firstName, "first_name"), sent(&SocialProfile::lastName, "last_name"),
                      sent(&SocialProfile::email, "email")};
  }
};

/// A request asks for something; it is answered with the matching gift.
enum class AppRequestKind { RequestStamina, RequestPalpoint, RequestTicket, SendStamina, SendPalpoint, SendTicket };

/// The kind as it travels in a request's `data`, such as "requestStamina".
std::string_view dataOf(AppRequestKind kind);
std::string_view messageKeyOf(AppRequestKind kind);

/// A request or a gift that the player has received.
struct AppRequestRecord {
  std::string id;
  /// The kind, as its sender wrote it.
  std::string data;
  /// With `id` and `name`.
  SocialProfile from;
  /// Such as "2014-03-07T09:05:02+0000".
  std::string createdTime;
  std::string message;

  static constexpr auto fieldList() {
    using namespace sqlite::field;
    return std::tuple{sent(&AppRequestRecord::id, "id", kRequired), sent(&AppRequestRecord::data, "data"),
                      sent(&AppRequestRecord::from, "from", kRequired),
                      sent(&AppRequestRecord::createdTime, "created_time"),
                      sent(&AppRequestRecord::message, "message")};
  }
};

std::optional<SocialProfile> decodeProfile(const device::SocialAnswer& answer);
std::optional<std::vector<SocialProfile>> decodeFriends(const device::SocialAnswer& answer);
std::optional<std::vector<AppRequestRecord>> decodeAppRequests(const device::SocialAnswer& answer);

/// For a call whose answer says only that it was carried out.
bool wasCarriedOut(const device::SocialAnswer& answer);

/// The parameter `batch` that deletes these requests.
std::string deletionBatch(const std::vector<std::string>& requestIds);

}  // namespace game
