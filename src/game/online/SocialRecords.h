#pragma once

// What the social network tells the game. Each decoder gives nothing for an error and for a malformed answer.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wire/Social.h"

namespace device {
struct SocialAnswer;
}

namespace game {

/// The player or a friend.
using SocialProfile = wire::Profile;

/// A request asks for something; it is answered with the matching gift.
enum class AppRequestKind { RequestStamina, RequestPalpoint, RequestTicket, SendStamina, SendPalpoint, SendTicket };

/// The kind as it travels in a request's `data`, such as "requestStamina".
std::string_view dataOf(AppRequestKind kind);
std::string_view messageKeyOf(AppRequestKind kind);

/// A request or a gift that the player has received.
using AppRequestRecord = wire::AppRequest;

std::optional<SocialProfile> decodeProfile(const device::SocialAnswer& answer);
std::optional<std::vector<SocialProfile>> decodeFriends(const device::SocialAnswer& answer);
std::optional<std::vector<AppRequestRecord>> decodeAppRequests(const device::SocialAnswer& answer);

/// For a call whose answer says only that it was carried out.
bool wasCarriedOut(const device::SocialAnswer& answer);

/// The parameter `batch` that deletes these requests.
std::string deletionBatch(const std::vector<std::string>& requestIds);

}  // namespace game
