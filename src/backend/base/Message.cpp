/*
 * Turns the text of a request into parameters, and a JSON value or a refusal into a response. Form
 * texts are cut at their separators and then unescaped by the helper that also serves URL paths. A
 * Refusal's ErrorCode becomes the number in the answer's body and, through statusOf, the HTTP
 * status.
 */
#include "backend/base/Message.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "backend/base/Text.h"
#include "wire/Account.h"
#include "wire/Social.h"

namespace backend {
namespace {

static_assert(static_cast<int>(ErrorCode::unknownIdentity) == wire::kUnknownIdentity);

std::string unescape(std::string_view text, bool plusIsSpace) {
  std::string plain;
  for (std::size_t at = 0; at < text.size(); ++at) {
    unsigned char byte = 0;
    const char* digits = text.data() + at + 1;
    // An escape needs two hex digits inside the text: "%41" gives "A", while "%4g", or "%4" at the
    // end, is kept as it stands.
    if (text[at] == '%' && at + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      plain += static_cast<char>(byte);
      at += 2;
    } else {
      plain += plusIsSpace && text[at] == '+' ? ' ' : text[at];
    }
  }
  return plain;
}

int statusOf(ErrorCode code) {
  switch (code) {
    case ErrorCode::internal: return 500;
    case ErrorCode::busy: return 503;
    case ErrorCode::invalidKeys:
    case ErrorCode::invalidToken:
    case ErrorCode::invalidSession: return 401;
    case ErrorCode::notYours: return 403;
    case ErrorCode::invalidLogin:
    case ErrorCode::unknownPath:
    case ErrorCode::unknownIdentity: return 404;
    case ErrorCode::tooLarge: return 413;
    // A new code is answered with 400 unless it gets a case above.
    default: return 400;
  }
}

}  // namespace

Parameters Parameters::fromForm(std::string_view form) {
  Parameters parameters;
  // Cut before unescaping, so that "a=x%26y" stays one pair with the value "x&y". A pair without
  // "=" is dropped, and the last value of a repeated name stays.
  for (const std::string_view pair : split(form, '&')) {
    const auto equals = pair.find('=');
    if (equals != pair.npos)
      parameters.set(unescape(pair.substr(0, equals), true), unescape(pair.substr(equals + 1), true));
  }
  return parameters;
}

std::string Parameters::operator[](std::string_view name) const {
  const auto found = values_.find(name);
  return found == values_.end() ? std::string() : found->second;
}

std::string unescapePath(std::string_view path) {
  return unescape(path, false);
}

Response Response::json(const Json& value, int status) {
  // Form parameters are any bytes, and may come back in an answer.
  return {status, "application/json; charset=utf-8", value.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Response Refusal::response() const {
  using fields::wireName;
  return Response::json(
      {{wireName(&wire::Failure::code), static_cast<int>(code_)}, {wireName(&wire::Failure::error), what()}},
      statusOf(code_));
}

}  // namespace backend
