/*
 * Keeps requests and gifts as rows of appRequest, each owned by its recipient. Sending goes
 * through deliver, which stores the row, trims the recipient's list and notes the two people as
 * acquainted. A chef receives no row: send answers at once with a gift in the other direction.
 * Listing and deleting both select by owner, so a person reaches only their own rows.
 */
#include "backend/social/AppRequests.h"

#include <set>

#include "backend/base/Input.h"
#include "backend/base/Text.h"

namespace backend {
namespace {

constexpr int kRequestsKept = 200;
constexpr std::string_view kAsking = "request";

using fields::wireName;

/// A request or a gift, kept until its recipient deletes it.
struct AppRequest {
  /// Numbered by the store.
  std::string id;
  std::string sender;
  /// As the query reads it beside the request: empty for a chef, whose name the content gives.
  std::string senderName;
  /// The recipient.
  std::string owner;
  std::string data;
  std::string message;
  std::int64_t createdAt = 0;

  // id and senderName lack kInserted: the store numbers the one, and the join in receivedBy
  // supplies the other.
  static constexpr auto fieldList() {
    using namespace fields;
    using part::kInserted;
    using Shown = wire::AppRequest;
    return std::tuple{fields::Field(&AppRequest::id, "id", wireName(&Shown::id)),
                      stored(&AppRequest::sender, "sender", kInserted),
                      stored(&AppRequest::senderName, "senderName"),
                      stored(&AppRequest::owner, "owner", kInserted),
                      fields::Field(&AppRequest::data, "data", wireName(&Shown::data), kInserted),
                      fields::Field(&AppRequest::message, "message", wireName(&Shown::message), kInserted),
                      fields::Field(&AppRequest::createdAt, "createdAt", wireName(&Shown::createdTime),
                                    kInserted | show::kGraphDate)};
  }
};

}  // namespace

Json AppRequests::send(const Person& sender, const Parameters& form) {
  const std::string data = textOf(form, wireName(&wire::RequestForm::data));
  const std::string message = textOf(form, wireName(&wire::RequestForm::message));
  const auto named = split(form[wireName(&wire::RequestForm::to)], ',');
  // The set drops repeated ids, so "7,9,7" sends one request to 7 and one to 9.
  const std::set<std::string> recipients(named.begin(), named.end());
  if (recipients.empty()) throw Refusal(ErrorCode::wrongType, "a request needs a recipient");

  for (const std::string& id : recipients) {
    // find knows chefs as well as players, so an unknown id is refused here before it can become a
    // row's owner.
    if (id == sender.id || !people_.find(id)) throw Refusal(ErrorCode::unknownIdentity, "no such friend");
    if (!context_.catalog.findChef(id)) {
      deliver(sender.id, id, data, message);
    } else if (data.starts_with(kAsking)) {
      // Sender and recipient change places. "requestRice" loses its first 7 letters and becomes
      // "sendRice". Other data sent to a chef stores nothing, though the chef still appears in the
      // result.
      deliver(id, sender.id, "send" + data.substr(kAsking.size()), "With the chef's compliments!");
    }
  }
  return {{wireName(&wire::RequestForm::to), recipients}};
}

Json AppRequests::receivedBy(const Person& person) {
  // Starts as an array, so that a person without requests gets an empty list and not null.
  Json records = Json::array();
  // The senders' names with them, in one query.
  for (const auto& request : store_.all<AppRequest>(
           "SELECT appRequest.*, identity.name AS senderName FROM appRequest"
           " LEFT JOIN identity ON identity.id = appRequest.sender WHERE owner = ? ORDER BY appRequest.id DESC",
           person.id)) {
    std::optional<Person> sender;
    // Chefs have no row in identity, so the LEFT JOIN keeps their gifts but finds no name for
    // them. An inner join would lose those gifts.
    if (!request.senderName.empty()) {
      sender = Person{.id = request.sender, .name = request.senderName};
    } else if (context_.catalog.findChef(request.sender)) {
      sender = people_.find(request.sender);
    }
    if (!sender) continue;  // A chef who has since left the content files.
    Json& record = records.emplace_back(shown(request));
    // The reference into records is used before the next emplace_back, which may move the
    // elements.
    record[wireName(&wire::AppRequest::from)] = shown(sender->shortProfile());
  }
  return records;
}

Json AppRequests::deleteBatch(const Person& person, const Json& batch) {
  if (!batch.is_array()) throw Refusal(ErrorCode::wrongType, "a batch must be a list");
  Json outcomes = Json::array();
  for (const Json& entry : batch) {
    if (textOf(entry, wireName(&wire::BatchStep::method)) != wire::BatchStep().method) {
      throw Refusal(ErrorCode::wrongType, "a batch can only delete");
    }
    // RETURNING gives a row only if one was deleted. Another person's request therefore answers
    // 404, just as a missing one does, and so does an id repeated later in the batch.
    const bool deleted = store_.any("DELETE FROM appRequest WHERE id = ? AND owner = ? RETURNING 1",
                                    textOf(entry, wireName(&wire::BatchStep::relativeUrl)), person.id);
    outcomes.push_back({{"code", deleted ? 200 : 404}});
  }
  return outcomes;
}

void AppRequests::deliver(const std::string& senderId, const std::string& recipientId, const std::string& data,
                          const std::string& message) {
  store_.run(insertion("appRequest", AppRequest{.sender = senderId,
                                                .owner = recipientId,
                                                .data = data,
                                                .message = message,
                                                .createdAt = context_.options.now()}));
  // Runs after the insertion, so the new row counts among those kept: the 201st pushes out the one
  // with the lowest id.
  store_.keepNewest("appRequest", recipientId, kRequestsKept, "id");
  people_.noteExchange(senderId, recipientId);
}

}  // namespace backend
