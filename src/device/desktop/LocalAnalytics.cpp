/*
 * Writes analytics events to a local log, one JSON object a line. System, design and business
 * events pass through submit, which can hold them in memory until the user's id is known; user and
 * log lines are appended at once.
 */
#include "device/desktop/LocalAnalytics.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

namespace device {
namespace {

using Json = nlohmann::ordered_json;

// Bounds the memory when no id ever comes: the first 1000 lines are kept and later ones dropped.
constexpr std::size_t kMostHeld = 1000;

std::string lineOf(std::time_t time, const char* kind, const Json& fields) {
  Json entry{{"time", time}, {"kind", kind}};
  entry.update(fields);
  // Invalid UTF-8 is replaced where dump would otherwise throw. Line breaks inside strings are
  // escaped, so an event stays on one line.
  return entry.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

LocalAnalytics::~LocalAnalytics() {
  if (archivesHeld_) release();
}

void LocalAnalytics::init(const AnalyticsOptions& options) {
  isHolding_ = options.waitForCustomUserId;
  archivesHeld_ = options.archiveEvents;
  if (!options.submitSystemInfo) return;
  const auto& info = system_.info();
  submit(lineOf(system_.now(), "system",
                {{"build", options.buildName}, {"version", info.appVersion}, {"model", info.model}}));
}

void LocalAnalytics::setCustomUserId(const std::string& userId) {
  // Written before the release, so the held events follow the user they belong to.
  append(lineOf(system_.now(), "user", {{"id", userId}}));
  release();
}

void LocalAnalytics::design(const DesignEvent& event) {
  Json fields{{"id", event.id}};
  if (!event.area.empty()) fields["area"] = event.area;
  // A value of 0 is still written; only an absent one is left out.
  if (event.value) fields["value"] = *event.value;
  submit(lineOf(system_.now(), "design", fields));
}

void LocalAnalytics::business(const BusinessEvent& event) {
  submit(lineOf(system_.now(), "business", {{"id", event.id}, {"amount", event.amount}, {"currency", event.currency}}));
}

void LocalAnalytics::logEvent(const std::string& name, const Parameters& parameters) {
  append(lineOf(system_.now(), "log", {{"id", name}, {"parameters", parameters}}));
}

void LocalAnalytics::submit(std::string line) {
  if (!isHolding_) return append(line);
  if (held_.size() < kMostHeld) held_.push_back(std::move(line));
}

void LocalAnalytics::release() {
  isHolding_ = false;
  for (const auto& line : std::exchange(held_, {})) append(line);
}

void LocalAnalytics::append(const std::string& line) const {
  std::error_code error;
  const auto size = std::filesystem::file_size(log_, error);
  // A log of 262,100 bytes and a line of 100 reach the limit of 262,144, so the line starts a new
  // file. A missing log gives an error above and is simply created.
  if (!error && size + line.size() >= kLargestLog) std::filesystem::rename(log_, log_.string() + ".old", error);
  std::ofstream(log_, std::ios::app) << line << '\n';
}

}  // namespace device
