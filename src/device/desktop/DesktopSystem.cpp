#include "device/desktop/DesktopSystem.h"

#include <cstdlib>
#include <tuple>

#include "device/KeyValueBox.h"

namespace device {
namespace {

/// "ja_JP" for "ja_JP.UTF-8"; nothing where the environment names no language.
std::optional<std::string> usersLocale() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string setting = value;
    const auto locale = setting.substr(0, setting.find_first_of(".@:"));
    if (locale == "C" || locale == "POSIX") break;
    return locale;
  }
  return std::nullopt;
}

std::string lastingId(const Folders& folders, SecureRandom& random) {
  KeyValueBox box(folders.documents, "deviceBox");
  if (const auto id = box.get("deviceId")) return *id;
  auto id = random.hex(32);
  // Nothing is lost with an id that could not be kept: the next run makes another.
  std::ignore = box.set("deviceId", id);
  return id;
}

}  // namespace

DesktopSystem::DesktopSystem(DeviceInfo phone, const Folders& folders, SecureRandom& random, Session& session)
    : info_(std::move(phone)), session_(session) {
  info_.locale = usersLocale().value_or(info_.locale);
  info_.language = info_.locale.substr(0, info_.locale.find('_'));
  info_.deviceId = lastingId(folders, random);
}

int DesktopSystem::utcOffset(std::time_t moment) const {
  // The player may have travelled since the last call.
  tzset();
  std::tm local{};
  localtime_r(&moment, &local);
  return static_cast<int>(local.tm_gmtoff);
}

}  // namespace device
