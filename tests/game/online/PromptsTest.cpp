/*
 * Runs the advert, rating and platform helpers against a scripted phone and checks what they ask
 * it for. A test builds its helper over the fixture's saved game and configuration, reports events
 * or answers on the phone, then reads the requests and pages the phone has recorded. What a helper
 * remembers between runs sits in `db`, so a new helper over the same `db` behaves like the next
 * start of the game.
 */
#include <gmock/gmock.h>

#include "game/config/Config.h"
#include "game/i18n/I18n.h"
#include "game/online/AdHelper.h"
#include "game/online/GameNetworkHelper.h"
#include "game/online/RatingHelper.h"
#include "support/SavedGame.h"
#include "support/device/ScriptedDevice.h"

namespace game {
namespace {

using device::DeviceInfo;
using device::FullscreenAdEvent;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct PromptsTest : testing::Test, SavedGame {
  device::ScriptedDevice phone;
  Config config;
  I18n i18n{"assets/content", Edition::World};
  engine::Scope scope;
};

TEST_F(PromptsTest, TheCrossPromotionPageStandsInOnlyForAnAdvertThatIsMissing) {
  AdHelper ads(phone.services(), db, config);
  ads.init();
  EXPECT_EQ(phone.interstitials.session.value().bundleId, config.keys.UNIQUEAPPID);
  EXPECT_THAT(phone.crossPromotion.sessionKeys, SizeIs(2));
  const auto& pages = phone.crossPromotion.asked;

  // A failure reported with no request open must bring no page. The empty list below covers this
  // case together with two adverts that were shown and closed.
  phone.interstitials.report("didFailToLoadInterstitial");  // Before any request.
  ads.showFullscreenAd(AdOrder::Chartboost);
  EXPECT_EQ(phone.interstitials.requests, 1);
  EXPECT_TRUE(phone.interstitials.report("shouldDisplayInterstitial"));
  phone.interstitials.report("didCloseInterstitial");
  ads.showFullscreenAd(AdOrder::Revmob);
  phone.fullscreenAds.answer(FullscreenAdEvent::AdClosed);
  EXPECT_THAT(pages, IsEmpty());

  // The report that was ignored at the start brings a page here, now that requests have been made.
  phone.interstitials.report("didFailToLoadInterstitial");
  EXPECT_THAT(pages, SizeIs(1));
  ads.showFullscreenAd(AdOrder::Revmob);
  phone.fullscreenAds.answer(FullscreenAdEvent::AdNotReceived);
  EXPECT_THAT(pages, SizeIs(2));
}

TEST_F(PromptsTest, ThePremiumPackSilencesInterstitialsFromTheNextStartAndTheSwitchesSilenceAll) {
  // The interstitials and the pages asked for by one request in a new run.
  const auto requestsWhen = [&](const std::function<void()>& duringTheRun) {
    // A new phone for each run starts the counts at zero, while `db` and `config` carry over to
    // the next run.
    device::ScriptedDevice other;
    AdHelper ads(other.services(), db, config);
    ads.init();
    EXPECT_EQ(other.interstitials.session.has_value(), config.settings.advertisment.enabled);
    duringTheRun();
    ads.showFullscreenAd(AdOrder::Chartboost);
    return std::pair<int, int>(other.interstitials.requests, other.crossPromotion.asked.size());
  };
  // The pack is activated after init(), so this run still requests its interstitial; the next
  // start finds the pack and asks for a page instead.
  EXPECT_EQ(requestsWhen([&] { db.activateSushiPack(); }), std::pair(1, 0));
  EXPECT_EQ(requestsWhen([] {}), std::pair(0, 1));
  config.settings.advertisment.enabled = false;
  EXPECT_EQ(requestsWhen([] {}), std::pair(0, 0));
  config.settings.advertisment.enabled = true;
  // The pack alone would give (0, 1) again, so the zero pages show that setAdRemoved() acts within
  // the run that sets it.
  EXPECT_EQ(requestsWhen([&] { db.setAdRemoved(); }), std::pair(0, 0));
}

TEST_F(PromptsTest, TheRatingIsAskedOnTheFourthDayThenOnEveryThirdUntilThePlayerDecides) {
  RatingHelper rating(phone.services(), db, config, i18n);
  std::vector<RatingAnswer> answers;
  // Calls rateThis() once per day until an alert waits, answers it and returns that day; 0 means
  // that ten days passed unasked.
  const auto daysUntilAsked = [&](RatingAnswer answer) {
    for (int day = 1; day <= 10; ++day) {
      rating.rateThis("Five stars?", scope, [&](RatingAnswer given) { answers.push_back(given); });
      if (phone.alerts.waiting() == 0) continue;
      EXPECT_EQ(phone.alerts.current().message, "Five stars?");
      phone.alerts.answer(static_cast<int>(answer));
      return day;
    }
    return 0;
  };
  EXPECT_EQ(daysUntilAsked(RatingAnswer::DontKnow), 4);
  EXPECT_EQ(daysUntilAsked(RatingAnswer::No), 3);
  EXPECT_EQ(daysUntilAsked(RatingAnswer::No), 0);
  EXPECT_THAT(phone.sharing.urls, IsEmpty());

  // With a count of 3 the next call is the fourth, so the alert comes on day 1, in spite of the
  // earlier No.
  db.setEnterCount(3);
  EXPECT_EQ(daysUntilAsked(RatingAnswer::LoveIt), 1);
  EXPECT_EQ(daysUntilAsked(RatingAnswer::LoveIt), 0);
  EXPECT_THAT(phone.sharing.urls, ElementsAre("market://details?id=" + config.keys.PACKAGEID));
  EXPECT_THAT(answers, ElementsAre(RatingAnswer::DontKnow, RatingAnswer::No, RatingAnswer::LoveIt));
}

TEST_F(PromptsTest, TheReviewPageAndTheGameNetworkFollowThePlatform) {
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"android", "market", false}, {"iphone", "itms-apps", true}, {"simulator", "", false}};
  for (const auto& [preset, scheme, signsIn] : cases) {
    device::ScriptedDevice other(DeviceInfo::preset(preset));
    const std::string link = RatingHelper(other.services(), db, config, i18n).reviewPageLink();
    // Without a colon, find() gives npos and substr() the whole link, so the simulator's empty
    // scheme demands an empty link.
    EXPECT_EQ(link.substr(0, link.find(':')), scheme);

    const GameNetworkHelper helper(other.system, other.gameNetwork);
    other.gameNetwork.alwaysAnswer(true);
    other.system.events.emit(device::SystemEvent::ApplicationStart);
    other.system.events.emit(device::SystemEvent::ApplicationResume);
    other.settle();
    EXPECT_THAT(other.gameNetwork.asked, SizeIs(signsIn ? 1 : 0)) << preset;
    EXPECT_EQ(helper.gameNetwork != nullptr, signsIn) << preset;
  }
}

}  // namespace
}  // namespace game
