#include "device/System.h"

namespace device {

std::tm System::localTime(std::time_t moment) const {
  const std::time_t shifted = moment + utcOffset(moment);
  std::tm local{};
  gmtime_r(&shifted, &local);
  return local;
}

std::time_t System::fromLocalTime(std::tm local) const {
  const std::time_t shifted = timegm(&local);
  // The offset depends on the moment that is being sought. A first guess lands on the right side of a change to or
  // from summer time.
  const std::time_t guess = shifted - utcOffset(shifted);
  return shifted - utcOffset(guess);
}

}  // namespace device
