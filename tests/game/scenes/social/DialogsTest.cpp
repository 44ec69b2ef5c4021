#include <gmock/gmock.h>

#include "game/config/Config.h"
#include "game/db/Journal.h"
#include "game/db/Queries.h"
#include "game/scenes/SceneParams.h"
#include "game/ui/Ui.h"
#include "support/game/Friends.h"
#include "support/game/TutorialSteps.h"

namespace game {
namespace {

using device::DesignEvent;
using engine::TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using Texts = std::vector<std::string>;

// Each test starts in the hub, since the constructor launches the game before the test body runs.
// A derived fixture can pass other options, but they have to reach this constructor, as the launch
// already depends on them.
class SocialDialogs : public testing::Test, public GameRig {
protected:
  explicit SocialDialogs(RigOptions options = {}) : GameRig(std::move(options)) { launchToHub(); }

  // The second of waiting lets the dialog settle before a test presses anything. Tests that need
  // the instant after opening call open() themselves.
  void show(std::string_view dialog, std::any params = {}) {
    open(dialog, std::move(params));
    wait(1s);
  }

  // Taps and then lets a second pass, so that a closing dialog is gone when isOpen() is asked. Use
  // tapObject() alone where the next touch has to follow at once.
  void press(std::string_view name) {
    tapObject(name);
    wait(1s);
  }

  // True for whatever overlay is up, not for a particular dialog.
  bool isOpen() const { return scenes().overlay() != nullptr; }
  const std::vector<DesignEvent>& events() const { return phone.analytics.designEvents; }
};

TEST_F(SocialDialogs, TheInvitationLeadsToALoginOnlyByItsButton) {
  show(scene::loginFacebookController);
  EXPECT_FALSE(game().ui.frameGroup.isShown());
  pressBackKey();
  wait(1s);
  // The cross is pressed after the back key and only then is the overlay expected to be gone. The
  // empty list of name requests shows that neither way out started a login.
  press("closeBtn");
  EXPECT_FALSE(isOpen());
  EXPECT_THAT(phone.socialSheets.names.asked, IsEmpty());

  show(scene::loginFacebookController);
  // No wait here: the cross is tapped right behind the login button, and still exactly one name
  // request must have gone out.
  tapObject("facebookLoginBtn");
  press("closeBtn");
  EXPECT_EQ(phone.socialSheets.names.asked.size(), 1);
}

TEST_F(SocialDialogs, OnlyAVisitToTheMakersPageIsRemembered) {
  show(scene::likeFollowController, LikeFollowParams{SocialPlatform::Facebook});
  // This Facebook prompt is closed without a visit. The check that Facebook is not liked, made
  // after the Twitter visit, therefore covers two mistakes: counting a mere closing, and marking
  // the wrong platform.
  press("closeBtn");
  show(scene::likeFollowController, LikeFollowParams{SocialPlatform::Twitter});
  press("activeBtn");
  EXPECT_TRUE(db().isTwitterFollowed());
  EXPECT_FALSE(db().isFacebookLiked());

  show(scene::likeFollowController, LikeFollowParams{SocialPlatform::Facebook});
  press("activeBtn");
  EXPECT_TRUE(db().isFacebookLiked());
  EXPECT_FALSE(isOpen());
  // ElementsAre wants exactly these two addresses in this order, so the prompt that was closed
  // first must have opened no page.
  EXPECT_THAT(phone.sharing.urls, ElementsAre(game().config.keys.TWITTER.FOLLOW, game().config.keys.FACEBOOK.PAGE));
  EXPECT_THAT(events(), IsSupersetOf({DesignEvent{"marketing:twitter"}, DesignEvent{"marketing:facebook"}}));
}

// English uses the plain picture name and Japanese adds "_ja": large_fb_like becomes
// large_fb_like_ja. The picture is looked for right after opening, with no wait between.
TEST(LikeFollowPrompt, ItsPictureIsLetteredInTheLanguageThatThePlayerReads) {
  const struct {
    const char* language;
    SocialPlatform platform;
    const char* picture;
  } cases[] = {{"en", SocialPlatform::Facebook, "large_fb_like"},
               {"ja", SocialPlatform::Facebook, "large_fb_like_ja"},
               {"en", SocialPlatform::Twitter, "large_tw_follow"},
               {"ja", SocialPlatform::Twitter, "large_tw_follow_ja"}};
  for (const auto& [language, platform, picture] : cases) {
    SCOPED_TRACE(picture);
    GameRig rig({.language = language});
    rig.launchToHub();
    rig.open(scene::likeFollowController, LikeFollowParams{platform});
    EXPECT_TRUE(rig.shows("assets/images/social/" + std::string(picture) + ".png"));
  }
}

/// The texts below `root` that meet the letters of `front`; with `hidingBehind`, but for those that lie behind the
/// plate under it.
std::vector<std::string> textsCrossedBy(const GameRig& rig, const Text& front, const DisplayObject* root,
                                        bool hidingBehind) {
  // The position in the list of shown objects serves as depth: a lower index lies further back. An
  // object that is not in the list gets the list's size and so counts as in front of everything
  // shown.
  const auto shown = rig.shown();
  const auto depth = [&](const DisplayObject* object) { return std::ranges::find(shown, object) - shown.begin(); };
  // The plate is the first Rectangle among the siblings of `front`. The cast to a reference throws
  // if the parent is not a Group, so `front` must sit in one.
  const DisplayObject* plate = nullptr;
  for (const auto& child : dynamic_cast<const Group&>(*front.parent()).children()) {
    if (!plate && dynamic_cast<const Rectangle*>(child.get())) plate = child.get();
  }
  std::vector<std::string> crossed;
  for (const Text* other : rig.shown<Text>(root)) {
    if (other == &front || other->contentBounds().intersected(front.contentBounds()).empty()) continue;
    // With the plate at index 10, a crossing text at index 4 is hidden and left out, while one at
    // index 12 is reported. Without a plate nothing can hide, so all crossing texts are reported.
    if (!hidingBehind || !plate || depth(other) < depth(plate)) crossed.push_back(other->text());
  }
  return crossed;
}

// A caption stands clear of other texts, or on a plate of its own over them; the poster's rules and its cross keep to
// it.
TEST(SocialLayouts, CaptionsCrossNoOtherTextAndThePostersRulesAndCrossKeepToIt) {
  for (const char* device : {"iphone-short", "android"}) {
    for (const char* language : {"en", "ja"}) {
      SCOPED_TRACE(std::string(device) + " " + language);
      GameRig rig({.device = device, .language = language});
      rig.launchToHub();
      // Matches by the beginning, because a caption may go on after the keyed text: the
      // leaderboard's promotion joins two texts with a line break. A missing caption throws with
      // its key, which ends the test instead of returning a reference to nothing.
      const auto captionOf = [&](const std::string& key) -> const Text& {
        for (const Text* text : rig.shown<Text>()) {
          if (text->text().starts_with(rig.text(key))) return *text;
        }
        throw std::runtime_error("no " + key);
      };

      rig.open(scene::selectHelperController, SelectHelperParams{});
      rig.wait(1s);
      // The greyed rows of a leaderboard to come lie behind the plate of the lines that promote it.
      EXPECT_THAT(textsCrossedBy(rig, captionOf("getfriendsing"), rig.scenes().overlay(), true), IsEmpty());
      rig.scenes().hideOverlay();
      rig.wait(1s);

      // More than a day has to pass before the daily diamond button is tapped.
      rig.goAway(25h);
      rig.wait(3s);
      rig.tapObject("dailyDiamondBtn");
      rig.wait(1s);
      // The labels of the map would show through the dimming and the plate alike.
      EXPECT_THAT(textsCrossedBy(rig, captionOf("dailydiamondreward"), nullptr, false), IsEmpty());
      rig.wait(3s);

      rig.open(scene::likeFollowController, LikeFollowParams{SocialPlatform::Facebook});
      rig.wait(1s);
      // The bounds of the tappable picture stand for the whole poster; the rules and the cross are
      // measured against them.
      const engine::Box poster = rig.object("activeBtn").contentBounds();
      const auto rules = rig.objects("assets/images/social/line.png");
      // Without this count the loop below would pass on an empty list. The rules may stick out by
      // 1 unit at either side.
      ASSERT_THAT(rules, testing::SizeIs(2));
      for (const DisplayObject* rule : rules) {
        EXPECT_GE(rule->contentBounds().left, poster.left - 1);
        EXPECT_LE(rule->contentBounds().right, poster.right + 1);
      }
      const engine::Box cross = rig.object("closeBtn").contentBounds();
      // The overlap alone would accept a cross in the middle of the poster. The distance check
      // pins its centre to within 20 units of the top right corner.
      EXPECT_TRUE(cross.contains({poster.right, poster.top}) || !cross.intersected(poster).empty());
      EXPECT_LE(std::hypot(cross.center().x - poster.right, cross.center().y - poster.top), 20);
    }
  }
}

class HelperChoice : public SocialDialogs {
protected:
  /// Helpers of those names, which are also their ids; a name with "_" is a built-in one.
  static SelectHelperParams offer(const Texts& names, Texts ignored = {}) {
    SelectHelperParams params{.subRegionId = "region_1_1", .ignoredHelpers = std::move(ignored)};
    for (const std::string& name : names) {
      // "rice_aoyagi" holds an underscore and becomes a fake helper; "A" does not and counts as a
      // friend.
      params.selectedHelpers.push_back(
          {.facebookId = name, .lastName = name, .fakeHelper = name.find('_') != name.npos});
    }
    return params;
  }

  /// What each object of that name says, from left to right, also beyond the edge of its strip.
  std::vector<Texts> read(std::string_view name) const {
    std::vector<Texts> all;
    // An entry is added for each sibling even if it holds no text, so the size of the result is
    // the number of objects.
    for (const DisplayObject* each : inRow(name)) collect(*each, all.emplace_back());
    return all;
  }

  Texts helpersOffered(SelectHelperParams params) {
    show(scene::selectHelperController, std::move(params));
    Texts names;
    // The second text on a card is the name; the level comes first. at() throws if a card has
    // fewer texts.
    for (const Texts& card : read("helperCard")) names.push_back(card.at(1));
    return names;
  }

  // Worked out anew at each call, so it follows the strip when that has scrolled. A position kept
  // from an earlier call stays where the card was.
  Vec2 card(std::size_t index) const { return inRow("helperCard").at(index)->localToContent(); }
  Texts borrowed() const { return getLast24HoursHelpers(db(), 0); }

  /// Brings a running tutorial to the point at which only its last step is left.
  void reachLastStep() { skipTutorialTo(game().ui.tutorial, "usehelpertoearnpalpoint"); }

private:
  // Finds one object of that name and takes all children of its parent, whether or not they can be
  // seen. At least one must be findable, and the parent must hold nothing but the row, or
  // strangers would be read as cards.
  std::vector<const DisplayObject*> inRow(std::string_view name) const {
    std::vector<const DisplayObject*> row;
    for (const auto& sibling : object(name).parent()->children()) row.push_back(sibling.get());
    std::ranges::sort(row, {}, &DisplayObject::x);
    return row;
  }

  // Walks depth first in child order, so the words come out in the order in which the card was put
  // together, not by their place on the screen.
  static void collect(const DisplayObject& object, Texts& words) {
    if (const auto* label = dynamic_cast<const Text*>(&object)) words.push_back(label->text());
    if (const auto* group = dynamic_cast<const Group*>(&object)) {
      for (const auto& child : group->children()) collect(*child, words);
    }
  }
};

TEST_F(HelperChoice, OffersFiveWithFriendsFirstAndDropsOneWhoRestsAtEachOpening) {
  // Seven are on offer and five have room: the four friends in their given order, then the first
  // built-in helper.
  const Texts names{"rice_aoyagi", "A", "B", "rice_baigai", "C", "no_picture", "D"};
  EXPECT_THAT(helpersOffered(offer(names)), ElementsAre("A", "B", "C", "D", "rice_aoyagi"));
  // Of the ignored "C" and "B" only the last, B, is dropped at this opening. The same call again
  // drops C as well while B stays away, so the fourth and fifth places go to further built-in
  // helpers.
  EXPECT_THAT(helpersOffered(offer(names, {"C", "B"})), ElementsAre("A", "C", "D", "rice_aoyagi", "rice_baigai"));
  EXPECT_THAT(helpersOffered(offer(names, {"C", "B"})),
              ElementsAre("A", "D", "rice_aoyagi", "rice_baigai", "no_picture"));
}

// The card shows a tenth of the price, raised by level: 12000 gives 1,200, 1000 at level 5 gives
// 140, and 805 gives 80.5, rounded to 81. A dish without an entry in sushiLevel is at level 1.
TEST_F(HelperChoice, ACardShowsTheThreeDearestDishesAtTheirServingPrices) {
  const auto dish = [](const char* id, const char* imgName, double price) {
    return SushiObject{.objectId = id, .type = "nigiri", .imgName = imgName, .price = price, .maxLevel = 5};
  };
  SelectHelperParams params = offer({"A", "B"});
  params.selectedHelpers[0].userXp = 12345;
  params.selectedHelpers[0].learnedSushi = {dish("cheap", "rice_baigai", 10), dish("plain", "rice_aoyagi", 805),
                                            dish("levelled", "rice_shrimp", 1000), dish("new", "unknown", 12000)};
  params.selectedHelpers[0].sushiLevel = {{"levelled", 5}};
  params.selectedHelpers[1].level = 7;
  show(scene::selectHelperController, params);
  // The fourth dish, "cheap", finds no room on the card. B has learned nothing and shows only
  // level and name; A's level 2 comes from the 12345 experience points.
  EXPECT_THAT(read("helperCard"),
              ElementsAre(ElementsAre("2", "A", "G$1,200", "lv5", "G$140", "lv1", "G$81"), ElementsAre("7", "B")));

  // The helper lends all four dishes, also the one that the card leaves out, with the dearest
  // first.
  tap(card(0));
  std::vector<std::string> lent;
  for (const SushiObject& sushi : state().selectedHelper.value().learnedSushi) lent.push_back(sushi.objectId);
  EXPECT_THAT(lent, ElementsAre("new", "levelled", "plain", "cheap"));
}

TEST_F(HelperChoice, OnlyATouchThatEndsOnACardWithoutScrollingBorrows) {
  show(scene::selectHelperController, offer({"A", "B", "C"}));
  const Vec2 middle = card(0);
  // Moving 6 units to the side already counts as scrolling and must not borrow.
  drag(middle, middle - Vec2{6, 0});
  wait(1s);
  // This touch never ends: the game goes to the background and the back key leaves the dialog
  // while the finger is still down. Nothing may be borrowed from it.
  touch(TouchPhase::began, middle);
  goAway(1s);
  pressBackKey();
  wait(1s);
  EXPECT_TRUE(isAt(scene::mainMenuController));
  EXPECT_THAT(borrowed(), IsEmpty());

  show(scene::selectHelperController, offer({"A", "B", "C"}));
  // Scrolls the strip by about one card, so that B now lies under `middle`, where A was.
  drag(middle, middle - Vec2{70, 0});
  wait(1s);
  // A shift of 4 units each way is still a tap and borrows B. The tap on the third card comes
  // after the choice and must add nothing, hence B alone in the list.
  drag(middle, middle + Vec2{4, 4}, 50ms);
  tap(card(2));
  EXPECT_THAT(borrowed(), ElementsAre("B"));
}

// The dialog is opened afresh for each of the three ways out. The name sheet answers by itself, so
// the login can finish within the wait.
TEST_F(HelperChoice, WithoutHelpersThePlayerMayLogInInviteOrPlayAlone) {
  phone.socialSheets.names.alwaysAnswer("Ann");
  show(scene::selectHelperController, offer({}));
  press("loginFacebookBtn");
  wait(4s);
  EXPECT_TRUE(db().isFacebookLogin());

  show(scene::selectHelperController, offer({}));
  press("inviteBtn");
  EXPECT_EQ(phone.socialSheets.recipients.current().message, text("requeststaminamsg"));

  show(scene::selectHelperController, offer({}));
  tapObject("playBtn");
  EXPECT_TRUE(state().skip);
  EXPECT_THAT(events(),
              IsSupersetOf({DesignEvent{"loginFacebook", "selectHelper", 1}, DesignEvent{"skip", "selectHelper", 1}}));
}

TEST_F(HelperChoice, TheLeaderboardRanksTheStageAndIsOnlyASampleBeforeALogin) {
  SelectHelperParams params = offer({});
  // The lower score stands first in the input, so the expected order proves the sorting. The 99999
  // belongs to another stage and must not appear for region_1_1. An entry without a user is shown
  // as "You".
  params.allLeaderboards = {
      {"region_1_1", {{.totalXp = 900}, {.totalXp = 2500, .user = {.facebookId = "7", .firstName = "Bo"}}}},
      {"region_1_2", {{.totalXp = 99999}}}};
  const Texts first{"1", "1", "Bo", "2,500"}, second{"2", "1", "You", "900"};
  show(scene::selectHelperController, params);
  // Before the login the given scores are passed over for seven made-up rows, with the player
  // last.
  const auto sample = read("leaderboardRow");
  EXPECT_EQ(sample.size(), 7);
  EXPECT_THAT(sample.back(), ElementsAre("7", "2", "You", "12,345"));
  EXPECT_TRUE(showsText(text("getfriendsing") + "\n" + text("competewithfriends")));

  linkAs(*this, "Ann");
  show(scene::selectHelperController, params);
  EXPECT_THAT(read("leaderboardRow"), ElementsAre(first, second));
  // This stage has no entry in the map, which calls for the text about a missing leaderboard
  // instead of an empty list.
  params.subRegionId = "region_1_3";
  show(scene::selectHelperController, params);
  EXPECT_TRUE(showsText(text("noleaderboardyet")));
}

TEST_F(HelperChoice, TheTutorialEndsHereWhicheverWayThePlayerLeaves) {
  const Tutorial& tutorial = game().ui.tutorial;
  const std::string advice = text("usehelpertoearnpalpoint");
  // Called before each of the three openings, since each way of leaving uses up the last step.
  reachLastStep();
  show(scene::selectHelperController, offer({}));
  wait(2s);
  EXPECT_TRUE(showsText(advice));
  EXPECT_FALSE(tutorial.canRunTut());

  reachLastStep();
  show(scene::selectHelperController, offer({}));
  // The back key comes before the two seconds that the advice takes to appear, and the tutorial
  // must end all the same.
  pressBackKey();
  wait(2s);
  EXPECT_FALSE(tutorial.canRunTut());

  reachLastStep();
  show(scene::selectHelperController, offer({"A"}));
  // Until the narrator's advice is up, a tap on a card is ignored. The same tap afterwards
  // borrows, ends the tutorial and takes the advice away.
  tap(card(0));
  EXPECT_THAT(borrowed(), IsEmpty()) << "before the narrator has spoken";
  wait(2s);
  EXPECT_TRUE(showsText(advice));
  tap(card(0));
  EXPECT_THAT(borrowed(), ElementsAre("A"));
  EXPECT_FALSE(tutorial.canRunTut());
  EXPECT_FALSE(showsText(advice));
}

// The constructor is inherited so that a derived fixture can choose the device.
class Tickets : public SocialDialogs {
protected:
  using SocialDialogs::SocialDialogs;

  void showKorea() {
    // The dialog gets no parameters and reads the country from the state, so this must be set
    // before it opens.
    state().selectedCountry = getRegion(db(), "region_2");
    show(scene::requestTicketController);
  }
};

TEST_F(Tickets, FriendsCountAndCanBeAskedOnlyOnceTheCountryBeforeIsComplete) {
  linkAs(*this, "Ann");
  // Two tickets are already saved, yet all three places show the plain pass while the first
  // country is unfinished. Once it is complete, the same two tickets appear as confirmed.
  db().set(&DbSettings::inviteTickets, Texts{kChefs[0], kChefs[1]});
  showKorea();
  EXPECT_THAT(texts(), IsSupersetOf({"Unlock Korea", "25 decor items", "30 new sushi", "20 stages"}));
  EXPECT_EQ(objects("helper_icon_pass").size(), 3);
  press("requestTicketBtn");
  pressBackKey();
  wait(1s);
  // The request button must not have opened the recipients' sheet yet.
  EXPECT_THAT(phone.socialSheets.recipients.asked, IsEmpty());
  press("closeBtn");

  completeCountry(*this, 1);
  showKorea();
  EXPECT_EQ(objects("helper_confirm").size(), 2);
  press("requestTicketBtn");
  EXPECT_FALSE(isOpen());
  EXPECT_EQ(phone.socialSheets.recipients.current().message, text("requestticketmsg"));
}

// A ticket names the country as the edition's map shows it, in the dialog and at the store.
TEST(TicketsOfEveryEdition, NameTheCountryAsTheMapShowsIt) {
  const struct {
    const char *edition, *title;
  } cases[] = {{"world", "Unlock Korea"},
               {"japan", "名古屋を解放"},
               {"korea", "Unlock Busan"},
               {"taiwan", "Unlock Taichung"},
               {"china", "Unlock Shanghai"}};
  for (const auto& [edition, title] : cases) {
    SCOPED_TRACE(edition);
    GameRig rig({.edition = edition});
    rig.launchToHub();
    // "region_2" is the second country in each edition; only the name it is shown under differs.
    rig.state().selectedCountry = getRegion(rig.db(), "region_2");
    rig.open(scene::requestTicketController);
    rig.wait(1s);
    EXPECT_TRUE(rig.showsText(title));
    rig.tapObject("unlockTicketBtn");
    rig.wait(1s);
    // front() needs an element, so the test stops here if no purchase was started.
    ASSERT_THAT(rig.phone.store.purchases, testing::SizeIs(1));
    EXPECT_EQ(rig.phone.store.purchases.front().title, title);
  }
}

class SimulatedTickets : public Tickets {
protected:
  // The device must be known to the rig before the launch, so it goes through the constructor.
  SimulatedTickets() : Tickets({.device = "simulator"}) {}
};

TEST_F(SimulatedTickets, AreGrantedWithoutTheStore) {
  showKorea();
  press("unlockTicketBtn");
  EXPECT_FALSE(isOpen());
  EXPECT_TRUE(isCountryUnlocked(db(), 2));
  // Besides unlocking the country, the grant leaves one stage result in the recorded operations.
  EXPECT_EQ(getStageOperations(db()).stageResults.size(), 1);
  EXPECT_THAT(phone.store.purchases, IsEmpty());
}

}  // namespace
}  // namespace game
