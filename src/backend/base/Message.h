#pragma once

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace backend {

using Json = nlohmann::json;

/// Texts by name: the headers of a request, or the parameters of a query or a form.
class Parameters {
public:
  /// Reads "a=1&b=2", with its escapes.
  static Parameters fromForm(std::string_view form);

  void set(std::string name, std::string value) { values_[std::move(name)] = std::move(value); }

  /// Empty when absent.
  std::string operator[](std::string_view name) const;

private:
  std::map<std::string, std::string, std::less<>> values_;
};

/// Undoes the escapes of a URL's path, where "+" stands for itself.
std::string unescapePath(std::string_view path);

struct Request {
  std::string method;
  std::string path;
  Parameters query;
  Parameters headers;  ///< By their names in lower case.
  std::string body;
};

struct Response {
  static Response json(const Json& value, int status = 200);

  int status = 200;
  std::string contentType;
  std::string body;
};

/// Why a request was refused. The numbers travel as the answer's `code`.
enum class ErrorCode {
  internal = 1,
  busy = 2,
  invalidLogin = 101,
  invalidQuery = 102,
  invalidField = 105,
  invalidJson = 107,
  unknownPath = 108,
  wrongType = 111,
  tooLarge = 116,
  invalidKeys = 119,
  invalidInvitation = 141,
  invalidToken = 190,
  unknownIdentity = 191,
  usernameTaken = 202,
  notYours = 206,
  alreadyLinked = 208,
  invalidSession = 209,
};

/// Thrown wherever a request turns out to be wrong. Whatever the request had changed so far is rolled back.
class Refusal : public std::runtime_error {
public:
  Refusal(ErrorCode code, const std::string& reason) : std::runtime_error(reason), code_(code) {}

  static Refusal unknownPath() { return {ErrorCode::unknownPath, "no such path"}; }

  Response response() const;

private:
  ErrorCode code_;
};

}  // namespace backend
