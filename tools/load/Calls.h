#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "load/Figures.h"
#include "load/Http.h"

namespace load {

using Json = nlohmann::json;

// The keys that the servers are started with.
inline const std::string kKeys =
    "X-Parse-Application-Id: TamberloDevelopmentApplicationId00000000\r\n"
    "X-Parse-REST-API-Key: TamberloDevelopmentRestKey00000000000000\r\n";
inline const std::string kJson = "Content-Type: application/json\r\n";
inline const std::string kForm = "Content-Type: application/x-www-form-urlencoded\r\n";

/// One request, timed and counted under its kind when `latencies` is given. The answer's object, or an empty one.
Json timed(Latencies* latencies, const char* kind, Link& link, const std::string& method, const std::string& target,
           const std::string& body, const std::string& headers);

}  // namespace load
