#include "device/SocialNetwork.h"

namespace device {

std::string pictureLink(const std::string& graphAddress, const std::string& id, int size) {
  const std::string pixels = std::to_string(size);
  return graphAddress + "/" + urlEscape(id) + "/picture?width=" + pixels + "&height=" + pixels;
}

std::string commaSeparated(const std::vector<std::string>& ids) {
  std::string list;
  for (const std::string& id : ids) list += (list.empty() ? "" : ",") + id;
  return list;
}

}  // namespace device
