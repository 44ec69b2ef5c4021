/*
 * Looks up answer headers and saves downloaded pictures, judging them by their first bytes.
 */
#include "device/Http.h"

#include "device/Files.h"

namespace device {
namespace {

bool holdsPicture(const HttpResponse& response) {
  if (response.isError || response.status != 200) return false;
  return response.body.starts_with("\x89PNG\r\n\x1a\n") || response.body.starts_with("\xff\xd8\xff");
}

}  // namespace

// The lookup is exact: "content-type" can be found, "Content-Type" cannot.
std::string HttpResponse::header(const std::string& name) const {
  const auto found = headers.find(name);
  return found == headers.end() ? "" : found->second;
}

void Http::downloadPicture(const std::string& url, const std::filesystem::path& file, const engine::Scope& owner,
                           OnOutcome onOutcome) {
  // `downloads_` owns the request, so the file is written without the caller's owner; the guard
  // drops only the report.
  request({.url = url, .followRedirects = true}, downloads_,
          [file, report = owner.guard(std::move(onOutcome))](const HttpResponse& response) mutable {
            // The check comes first, so a bad answer leaves an existing file alone.
            report(holdsPicture(response) && writeFileAtomically(file, response.body));
          });
}

}  // namespace device
