/*
 * Turns answers of the social network into records, and kinds of app request into their names. The
 * decoders pass through decode, which gives nothing for an answer marked as an error and otherwise
 * hands the text and a reader to decodeJson. Lists go through decodeData as well, which reads
 * entry by entry, so a single entry that throws spoils its whole list.
 */
#include "game/online/SocialRecords.h"

#include "device/Files.h"
#include "device/SocialNetwork.h"
#include "game/db/RecordIo.h"

namespace game {

// The records of the social network are read after their lists of fields.
template <>
struct JsonReader<wire::Profile> {
  static void read(const Json& json, wire::Profile& profile) {
    readSent(json, profile);
    // An id goes on to name a saved game and a cached picture.
    if (!device::isPlainFileName(profile.id)) throw MalformedJson("not an id");
  }
};

template <>
struct JsonReader<wire::AppRequest> : ListReader<wire::AppRequest> {};

namespace {

struct KindNames {
  std::string_view data;
  std::string_view messageKey;
};

/// In the order of AppRequestKind.
constexpr KindNames kKinds[] = {
    {"requestStamina", "requeststaminamsg"}, {"requestPalpoint", "requestpalpointmsg"},
    {"requestTicket", "requestticketmsg"},   {"sendStamina", "sendstaminamsg"},
    {"sendPalpoint", "sendpalpointmsg"},     {"sendTicket", "sendticketmsg"},
};

// A plain function, so that its pointer fits decodeData, which deduces the record type from it.
SocialProfile readProfile(const Json& json) {
  return readAs<SocialProfile>(json);
}

AppRequestRecord readAppRequest(const Json& json) {
  return readAs<AppRequestRecord>(json);
}

template <class Reader>
auto decode(const device::SocialAnswer& answer, Reader reader) {
  return answer.isError ? std::nullopt : decodeJson(answer.response, reader);
}

template <class Record>
std::optional<std::vector<Record>> decodeData(const device::SocialAnswer& answer, Record (*read)(const Json&)) {
  return decode(answer, [read](const Json& json) {
    std::vector<Record> records;
    // A missing key and a value that is not an array both throw here; iterating over the value
    // directly would take null for an empty list.
    for (const Json& entry : json.at(wire::kData).get_ref<const Json::array_t&>()) records.push_back(read(entry));
    return records;
  });
}

}  // namespace

std::string_view dataOf(AppRequestKind kind) {
  // The enumerator's value is the index, so the table's rows must be added and moved together with
  // the enum's.
  return kKinds[static_cast<int>(kind)].data;
}

std::string_view messageKeyOf(AppRequestKind kind) {
  return kKinds[static_cast<int>(kind)].messageKey;
}

std::optional<SocialProfile> decodeProfile(const device::SocialAnswer& answer) {
  return decode(answer, readProfile);
}

std::optional<std::vector<SocialProfile>> decodeFriends(const device::SocialAnswer& answer) {
  return decodeData(answer, readProfile);
}

std::optional<std::vector<AppRequestRecord>> decodeAppRequests(const device::SocialAnswer& answer) {
  return decodeData(answer, readAppRequest);
}

bool wasCarriedOut(const device::SocialAnswer& answer) {
  // Looks only at the syntax; what the JSON says has no influence.
  return !answer.isError && Json::accept(answer.response);
}

std::string deletionBatch(const std::vector<std::string>& requestIds) {
  Json batch = Json::array();
  // One step for each id; no ids give an empty array.
  for (const std::string& id : requestIds) batch.push_back(sentJson(wire::BatchStep{.relativeUrl = id}));
  return toText(batch);
}

}  // namespace game
