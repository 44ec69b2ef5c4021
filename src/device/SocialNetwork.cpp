/*
 * Joins ids in the given order, with commas only between them.
 */
#include "device/SocialNetwork.h"

namespace device {

std::string commaSeparated(const std::vector<std::string>& ids) {
  std::string list;
  for (const std::string& id : ids) list += (list.empty() ? "" : ",") + id;
  return list;
}

}  // namespace device
