#pragma once

// What the game and the social network's server say to each other: the records of the answers and the forms, each
// listed once with its names (fields/Fields.h).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "fields/Fields.h"

namespace wire {

/// A person, as the social network shows one.
struct Profile {
  std::string id;
  std::string name;
  std::optional<std::string> firstName;
  std::optional<std::string> lastName;
  std::optional<std::string> email;

  static constexpr auto fieldList() {
    using namespace fields;
    return std::tuple{sent(&Profile::id, "id", kRequired), sent(&Profile::name, "name"),
                      sent(&Profile::firstName, "first_name"), sent(&Profile::lastName, "last_name"),
                      sent(&Profile::email, "email")};
  }
};

/// A request or a gift that a person has received.
struct AppRequest {
  std::string id;
  /// The kind, as its sender wrote it.
  std::string data;
  /// With `id` and `name`.
  Profile from;
  /// Such as "2014-03-07T09:05:02+0000".
  std::string createdTime;
  std::string message;

  static constexpr auto fieldList() {
    using namespace fields;
    return std::tuple{sent(&AppRequest::id, "id", kRequired), sent(&AppRequest::data, "data"),
                      sent(&AppRequest::from, "from", kRequired), sent(&AppRequest::createdTime, "created_time"),
                      sent(&AppRequest::message, "message")};
  }
};

/// The form that sends a request to the people in `to`, their ids separated by commas.
struct RequestForm {
  std::string to;
  std::string data;
  std::string message;

  static constexpr auto fieldList() {
    using namespace fields;
    return std::tuple{sent(&RequestForm::to, "to"), sent(&RequestForm::data, "data"),
                      sent(&RequestForm::message, "message")};
  }
};

/// The form of a post on the own feed.
struct PostForm {
  std::string caption;
  std::string link;

  static constexpr auto fieldList() {
    using namespace fields;
    return std::tuple{sent(&PostForm::caption, "caption"), sent(&PostForm::link, "link")};
  }
};

/// The form of the story that a recipe was learned: the address of the dish's page.
struct LearnedStory {
  std::string sushi;

  static constexpr auto fieldList() {
    using namespace fields;
    return std::tuple{sent(&LearnedStory::sushi, "sushi")};
  }
};

/// The form that signs in with an identity's secret, and founds the identity under `name` when it is new.
struct SignIn {
  std::string secret;
  std::string name;

  static constexpr auto fieldList() {
    using namespace fields;
    return std::tuple{sent(&SignIn::secret, "secret"), sent(&SignIn::name, "name")};
  }
};

/// The answer to signing in: whose session it is, and a token for it until it expires.
struct Session {
  std::string id;
  std::string accessToken;
  std::int64_t expiresAt = 0;

  static constexpr auto fieldList() {
    using namespace fields;
    return std::tuple{sent(&Session::id, "id"), sent(&Session::accessToken, "access_token"),
                      sent(&Session::expiresAt, "expires_at")};
  }
};

/// A step of the form's `batch`, which may only delete a request received.
struct BatchStep {
  std::string method = "DELETE";
  std::string relativeUrl;

  static constexpr auto fieldList() {
    using namespace fields;
    return std::tuple{sent(&BatchStep::method, "method"), sent(&BatchStep::relativeUrl, "relative_url")};
  }
};
inline constexpr std::string_view kBatch = "batch";

/// The member of an answer that holds its list.
inline constexpr std::string_view kData = "data";

/// The `code` of a refusal (a `Failure`) that names a person the network does not know, or no longer knows: a
/// sign-in with a secret that no identity has, and no name to found one with.
inline constexpr int kUnknownIdentity = 191;

}  // namespace wire
