#include "load/Settings.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace load {

Settings settingsFrom(const std::vector<std::string>& arguments) {
  Settings settings;
  for (std::size_t at = 0; at + 1 < arguments.size(); at += 2) {
    const std::string& name = arguments[at];
    const std::string& value = arguments[at + 1];
    if (name == "--database") {
      settings.database = value;
      continue;
    }
    const std::map<std::string, int*> counts = {{"--servers", &settings.servers}, {"--accounts", &settings.accounts},
                                                {"--clients", &settings.clients}, {"--seconds", &settings.seconds},
                                                {"--idle", &settings.idle},       {"--slow", &settings.slow}};
    if (!counts.contains(name)) throw std::invalid_argument("unknown option " + name);
    *counts.at(name) = std::stoi(value);
  }
  if (arguments.size() % 2 != 0) throw std::invalid_argument(arguments.back() + " needs a value");
  if (settings.servers > 1 && settings.database.empty()) {
    throw std::invalid_argument("several servers need one --database to share");
  }
  settings.accounts = std::max(settings.accounts, settings.clients);
  return settings;
}

}  // namespace load
