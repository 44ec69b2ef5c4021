/*
 * Lets one stored counter decide what a call of rateThis does: calls raise it until it stands at
 * 3, the next one shows the prompt, and other values end the call silently. The answer then sets
 * the counter, back to 1 for another round or to 5 to end the asking.
 */
#include "game/online/RatingHelper.h"

#include "device/Device.h"
#include "game/config/Config.h"
#include "game/db/DbManager.h"
#include "game/i18n/I18n.h"

namespace game {
namespace {

// The values of the counter `enterTime`.
constexpr int kAskLater = 1;
constexpr int kAskNow = 3;
constexpr int kNeverAgain = 5;

}  // namespace

RatingHelper::RatingHelper(const device::Device& device, DbManager& db, const Config& config, const I18n& i18n)
    : alerts_(device.alerts), sharing_(device.sharing), system_(device.system), db_(db), config_(config), i18n_(i18n) {}

void RatingHelper::rateThis(const std::string& questionTitle, const engine::Scope& owner,
                            std::function<void(RatingAnswer)> onAnswer) {
  const auto count = db_.getEnterTime();
  if (!count || (count >= kAskLater && count < kAskNow)) return db_.incrementEnter();
  if (count != kAskNow) return;

  const device::Alert prompt{.message = i18n_.has(questionTitle) ? i18n_(questionTitle) : questionTitle,
                             .buttons = {i18n_("loveit"), i18n_("dontknow"), i18n_("no")}};
  // The lambda holds the database and the sharing service instead of this helper, and a link built
  // before the prompt is shown.
  alerts_.show(prompt, owner, [&db = db_, &sharing = sharing_, link = reviewPageLink(), onAnswer](int button) {
    const auto answer = static_cast<RatingAnswer>(button);
    if (answer == RatingAnswer::LoveIt) sharing.openUrl(link);
    // From 1, two calls count up to 2 and 3, and the third asks again. Any answer but DontKnow
    // stores 5, on which no branch above acts.
    db.setEnterCount(answer == RatingAnswer::DontKnow ? kAskLater : kNeverAgain);
    onAnswer(answer);
  });
}

std::string RatingHelper::reviewPageLink() const {
  const std::string& id = config_.keys.REVIEWID;
  switch (system_.info().platformName) {
    case device::PlatformName::Android: return "market://details?id=" + (id.empty() ? "NO_ANDROID_ID" : id);
    case device::PlatformName::IPhoneOs:
      return "itms-apps://" + config_.keys.appStoreHost +
             "/WebObjects/MZStore.woa/wa/viewContentsUserReviews?type=Purple+Software&id=" +
             (id.empty() ? "NO_IOS_ID" : id);
    default: return "";
  }
}

}  // namespace game
