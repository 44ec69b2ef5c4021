#pragma once

#include <cstdint>
#include <string>

/// Seconds since 1970 in the forms that the wire uses, always in UTC and whatever the locale.
namespace backend {

/// "Fri, 07 Mar 2014 09:05:02 GMT"
std::string httpDate(std::int64_t time);

/// "2014-03-07T09:05:02.000Z"
std::string recordDate(std::int64_t time);

/// "2014-03-07T09:05:02+0000"
std::string graphDate(std::int64_t time);

}  // namespace backend
