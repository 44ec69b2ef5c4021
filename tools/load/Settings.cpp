/*
 * Turns the command line into a Settings by reading the arguments two at a time, a name and then
 * its value. The database is stored as it stands and the numbers go through countOf, so a repeated
 * option overwrites the earlier one. Checks that span several options run after the last pair,
 * which leaves the user free to give options in any order. What is refused leaves as
 * std::invalid_argument, which main prints above the usage text.
 */
#include "load/Settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>

namespace load {
namespace {

/// The whole number that an option's value spells, of at least `least`.
int countOf(const std::string& name, const std::string& value, int least) {
  int count = 0;
  // from_chars skips no spaces and stops at the first character that is no digit: "12x" yields 12
  // but ends before the x, so the end check refuses it.
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
  if (error == std::errc::result_out_of_range) {
    throw std::invalid_argument(fmt::format("{} {} is more than this tool can count", name, value));
  }
  if (error != std::errc() || end != value.data() + value.size() || count < least) {
    throw std::invalid_argument(fmt::format("{} takes a whole number of at least {}, not \"{}\"", name, least, value));
  }
  return count;
}

}  // namespace

Settings settingsFrom(const std::vector<std::string>& arguments) {
  Settings settings;
  for (std::size_t at = 0; at + 1 < arguments.size(); at += 2) {
    const std::string& name = arguments[at];
    const std::string& value = arguments[at + 1];
    if (name == "--database") {
      settings.database = value;
      continue;
    }
    if (name == "--pause") {
      // Whole milliseconds: --pause 1000 gives pauses of 333 to 1000 ms.
      const std::chrono::milliseconds longest(countOf(name, value, 0));
      settings.pauses = {longest / 3, longest};
      continue;
    }
    // Each count, and the least that it can be.
    const std::map<std::string, std::pair<int*, int>> counts = {
        {"--servers", {&settings.servers, 1}}, {"--accounts", {&settings.accounts, 1}},
        {"--clients", {&settings.clients, 1}}, {"--seconds", {&settings.seconds, 1}},
        {"--idle", {&settings.idle, 0}},       {"--slow", {&settings.slow, 0}},
        {"--pin", {&settings.pin, 0}}};
    if (!counts.contains(name)) throw std::invalid_argument("unknown option " + name);
    const auto [count, least] = counts.at(name);
    *count = countOf(name, value, least);
  }
  // The loop leaves a last name without a value unread, so an odd count means that name.
  if (arguments.size() % 2 != 0) throw std::invalid_argument(arguments.back() + " needs a value");
  if (settings.servers > 1 && settings.database.empty()) {
    throw std::invalid_argument("several servers need one --database to share");
  }
  // Raises the accounts to the clients: 10 accounts for 50 clients become 50.
  settings.accounts = std::max(settings.accounts, settings.clients);
  return settings;
}

}  // namespace load
