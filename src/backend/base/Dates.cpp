/*
 * Turns seconds since 1970 into text through one shared formatter, `written`, to which each public
 * function passes its own pattern.
 */
#include "backend/base/Dates.h"

#include <ctime>
#include <iomanip>
#include <sstream>

namespace backend {
namespace {

std::string written(std::time_t time, const char* form) {
  std::tm fields{};
  gmtime_r(&time, &fields);
  std::ostringstream text;
  // Otherwise `%a` and `%b` would follow the global locale's names.
  text.imbue(std::locale::classic());
  text << std::put_time(&fields, form);
  return text.str();
}

}  // namespace

std::string httpDate(std::int64_t time) {
  return written(time, "%a, %d %b %Y %H:%M:%S GMT");
}

std::string recordDate(std::int64_t time) {
  // The milliseconds are fixed text, as `time` has whole seconds.
  return written(time, "%Y-%m-%dT%H:%M:%S.000Z");
}

std::string graphDate(std::int64_t time) {
  return written(time, "%Y-%m-%dT%H:%M:%S+0000");
}

}  // namespace backend
