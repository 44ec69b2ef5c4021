#include "backend/social/AppRequests.h"

#include <set>

#include "backend/base/Dates.h"
#include "backend/base/Input.h"
#include "backend/base/Text.h"

namespace backend {
namespace {

constexpr int kRequestsKept = 200;
constexpr std::string_view kAsking = "request";

struct AppRequest {
  static AppRequest fromRow(const Row& row) {
    return {row.get<std::string>("id"), row.get<std::string>("sender"), row.get<std::string>("data"),
            row.get<std::string>("message"), row.get<std::int64_t>("createdAt")};
  }

  std::string id;
  std::string sender;
  std::string data;
  std::string message;
  std::int64_t createdAt = 0;
};

}  // namespace

Json AppRequests::send(const Person& sender, const Parameters& form) {
  const std::string data = textOf(form, "data");
  const std::string message = textOf(form, "message");
  const auto named = split(form["to"], ',');
  const std::set<std::string> recipients(named.begin(), named.end());
  if (recipients.empty()) throw Refusal(ErrorCode::wrongType, "a request needs a recipient");

  for (const std::string& id : recipients) {
    if (id == sender.id || !people_.find(id)) throw Refusal(ErrorCode::unknownIdentity, "no such friend");
    if (!context_.catalog.findChef(id)) {
      deliver(sender.id, id, data, message);
    } else if (data.starts_with(kAsking)) {
      deliver(id, sender.id, "send" + data.substr(kAsking.size()), "With the chef's compliments!");
    }
  }
  return {{"to", recipients}};
}

Json AppRequests::receivedBy(const Person& person) {
  Json records = Json::array();
  for (const auto& request :
       store_.all<AppRequest>("SELECT * FROM appRequest WHERE owner = ? ORDER BY id DESC", person.id)) {
    const auto sender = people_.find(request.sender);
    if (!sender) continue;  // A chef who has since left the content files.
    records.push_back({{"id", request.id},
                       {"data", request.data},
                       {"message", request.message},
                       {"from", {{"id", sender->id}, {"name", sender->name}}},
                       {"created_time", graphDate(request.createdAt)}});
  }
  return records;
}

Json AppRequests::deleteBatch(const Person& person, const Json& batch) {
  if (!batch.is_array()) throw Refusal(ErrorCode::wrongType, "a batch must be a list");
  Json outcomes = Json::array();
  for (const Json& entry : batch) {
    if (textOf(entry, "method") != "DELETE") throw Refusal(ErrorCode::wrongType, "a batch can only delete");
    const bool deleted = store_.any("DELETE FROM appRequest WHERE id = ? AND owner = ? RETURNING 1",
                                    textOf(entry, "relative_url"), person.id);
    outcomes.push_back({{"code", deleted ? 200 : 404}});
  }
  return outcomes;
}

void AppRequests::deliver(const std::string& senderId, const std::string& recipientId, const std::string& data,
                          const std::string& message) {
  store_.run("INSERT INTO appRequest (sender, owner, data, message, createdAt) VALUES (?, ?, ?, ?, ?)", senderId,
             recipientId, data, message, context_.options.now());
  store_.keepNewest("appRequest", recipientId, kRequestsKept, "id");
  people_.noteExchange(senderId, recipientId);
}

}  // namespace backend
