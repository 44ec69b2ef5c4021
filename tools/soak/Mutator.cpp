#include "soak/Mutator.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "device/Url.h"
#include "wire/Account.h"
#include "wire/Play.h"

namespace soak {
namespace {

using Json = nlohmann::json;

constexpr const char* kMethods[] = {"GET", "POST", "PUT", "DELETE", "PATCH", "OPTIONS", "get"};

using wire::accountMember;

constexpr std::string_view kOddTexts[] = {"",
                                          "' OR 1=1 --",
                                          "../../backend.db",
                                          "%s%n{}",
                                          "%00%0a%zz",
                                          "寿司",
                                          accountMember("objectId"),
                                          accountMember("username"),
                                          wire::kPassword,
                                          accountMember("inviteFriends"),
                                          accountMember("facebookId"),
                                          accountMember("sessionToken"),
                                          wire::kAuthData,
                                          wire::change::kOperation,
                                          wire::change::kIncrement,
                                          wire::change::kAddUnique,
                                          accountMember("userXp"),
                                          accountMember("sushiLevel"),
                                          accountMember("learnedSushi"),
                                          wire::query::kOr};

constexpr const char* kOddJson[] = {"null",
                                    "true",
                                    "0",
                                    "-1",
                                    "0.5",
                                    "3e9",
                                    "-8e15",
                                    "1e308",
                                    "[]",
                                    "{}",
                                    "[null]",
                                    "[{}]",
                                    "[[[[1]]]]",
                                    "18446744073709551615",
                                    R"({"__op":"Increment","amount":8e15})",
                                    R"({"__op":"AddUnique","objects":[7]})"};

constexpr std::pair<const char*, const char*> kOddHeaders[] = {{"X-HTTP-Method-Override", "GET"},
                                                               {"X-HTTP-Method-Override", "PUT"},
                                                               {"Content-Type", "multipart/form-data; boundary=x"},
                                                               {"Content-Encoding", "gzip"},
                                                               {"Content-Encoding", "br"},
                                                               {"Range", "bytes=9-1"},
                                                               {"Range", "bytes=0-1,5-99999999"}};

constexpr std::size_t kLongText = 3000, kDeepNesting = 50'000, kHugeBody = 1'100'000;

}  // namespace

Mutator::Mutator(engine::Random& random, std::vector<std::string> bait) : random_(random), texts_(std::move(bait)) {
  texts_.insert(texts_.end(), std::begin(kOddTexts), std::end(kOddTexts));
  texts_.emplace_back(kLongText, 'x');
}

void Mutator::mutate(RawRequest& request) {
  const int roll = random_.between(1, 20);
  if (roll == 1) {
    request.method = random_.pick(kMethods);
  } else if (roll <= 3) {
    request.target =
        request.target.substr(0, request.target.find_last_of("/=") + 1) + device::urlEscape(random_.pick(texts_));
  } else if (roll <= 5) {
    mutateLine(request.target);
  } else if (roll <= 8 || request.body.empty()) {
    mutateHeaders(request);
  } else {
    mutateBody(request.body);
  }
}

void Mutator::mutateBytes(std::string& bytes) {
  const std::size_t at = random_.between(0, static_cast<int>(bytes.size()));
  const std::size_t length = random_.between(1, 12);
  switch (random_.between(1, 5)) {
    case 1: bytes.replace(at, 1, 1, static_cast<char>(random_.next())); break;
    case 2: bytes.insert(at, bytes.substr(at, length)); break;
    case 3: bytes.insert(at, random_.pick(texts_)); break;
    case 4: bytes.erase(at, length); break;
    default: bytes.resize(at);
  }
}

void Mutator::mutateLine(std::string& text) {
  mutateBytes(text);
  std::erase_if(text, [](char byte) { return byte == '\r' || byte == '\n'; });
}

void Mutator::mutateHeaders(RawRequest& request) {
  auto& headers = request.headers;
  const int roll = headers.empty() ? 1 : random_.between(1, 4);
  if (roll == 1) {
    headers.emplace(headers.begin(), random_.pick(kOddHeaders));
  } else if (roll == 2) {
    headers.erase(headers.begin() + random_.between(0, static_cast<int>(headers.size()) - 1));
  } else if (roll == 3) {
    mutateLine(random_.pick(headers).second);
  } else {
    const std::string& text = random_.pick(texts_);
    random_.pick(headers).second = text;
  }
}

void Mutator::mutateBody(std::string& body) {
  const int roll = random_.between(1, 200);
  if (roll == 1) {
    body.append(kHugeBody, ' ');
  } else if (roll == 2) {
    body = fmt::format(R"({{"{}":)", accountMember("coin")) + std::string(kDeepNesting, '[') +
           std::string(kDeepNesting, ']') + "}";
  } else if (roll <= 40 || body.size() > kDeepNesting || !Json::accept(body)) {
    mutateBytes(body);
  } else {
    Json value = Json::parse(body);
    mutateJson(value);
    body = value.dump();
  }
}

/// Walks down to a value, and changes it there.
void Mutator::mutateJson(Json& value) {
  const bool hasMembers = value.is_structured() && !value.empty();
  const int roll = random_.between(1, 10);
  if (!hasMembers || roll == 1) {
    value = oddValue();
  } else if (roll == 2) {
    value.erase(std::next(value.begin(), random_.between(0, static_cast<int>(value.size()) - 1)));
  } else if (roll == 3) {
    Json added = oddValue();
    (value.is_object() ? value[random_.pick(texts_)] : value.emplace_back()) = std::move(added);
  } else {
    mutateJson(random_.pick(value));
  }
}

Json Mutator::oddValue() {
  return random_.between(1, 3) == 1 ? Json(random_.pick(texts_)) : Json::parse(random_.pick(kOddJson));
}

}  // namespace soak
