/*
 * Tries the desktop device's services against a fake session, whose state in around records links,
 * notes and the clipboard and can take away the keyring, the browser or the clipboard. Results
 * that need frames are collected after wait(). Calling restart() builds a new device on the same
 * folders, which shows what was really kept, and it also resets the game's scope, so callbacks
 * have to be registered again. The practice store's tests build on this to play through purchases
 * across several starts of the game.
 */
#include "device/desktop/Desk.h"
#include "engine/base/Error.h"
#include "support/device/ScriptedServices.h"

namespace device {
namespace {

namespace fs = std::filesystem;
using namespace testing;

/// Gives an environment variable a value, or none, for as long as it lives.
class Variable {
public:
  Variable(const char* name, const char* value) : name_(name) {
    // The old value is copied, because changing the environment may invalidate the pointer that
    // getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    assign(value);
  }
  ~Variable() { assign(old_ ? old_->c_str() : nullptr); }

private:
  // Null removes the variable, while an empty string leaves it set but empty.
  void assign(const char* value) { value ? setenv(name_, value, 1) : unsetenv(name_); }

  // Not copied, so the name must outlive this object, as a literal does.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Home, FollowsTheEnvironmentButNoRelativePath) {
  // The relative data folder is ignored in favour of the default below HOME, while the absolute
  // cache folder is taken as it is.
  const Variable home("HOME", "/chef"), data("XDG_DATA_HOME", "relative"), cache("XDG_CACHE_HOME", "/fast");
  EXPECT_EQ(usersFolders().documents, "/chef/.local/share/tamberlo");
  EXPECT_EQ(usersFolders().caches, "/fast/tamberlo");
}

TEST_F(Desk, RefusesASecondCopyAndAFolderThatCannotBeMade) {
  // The fixture's device holds these folders for as long as it lives, so the old device has to end
  // before restart() can make the next.
  EXPECT_THAT([&] { Home second(folders); }, ThrowsMessage<engine::FatalError>(HasSubstr("already running")));
  // The path leads through deviceBox.json, which is a file, so no folder can be made below it.
  const auto blocked = folders.documents / "deviceBox.json/tamberlo";
  EXPECT_THAT(
      [&] {
        Home other({blocked, folders.caches});
      },
      ThrowsMessage<engine::FatalError>(HasSubstr(blocked.string())));
}

TEST_F(Desk, KeepsItsIdAndTakesItsLanguageFromTheEnvironment) {
  const auto id = desktop->system.info().deviceId;
  // An empty LC_ALL counts as unset, so LC_MESSAGES decides, and its encoding is cut off:
  // ja_JP.UTF-8 becomes ja_JP. The device reads these when it is built, hence the restart.
  const Variable list("LANGUAGE", nullptr), all("LC_ALL", ""), messages("LC_MESSAGES", "ja_JP.UTF-8");
  restart();
  EXPECT_THAT(desktop->system.info().deviceId, AllOf(SizeIs(32), id));
  EXPECT_EQ(desktop->system.info().locale, "ja_JP");
  EXPECT_EQ(desktop->sheets.say(kCancel), kCancel.japanese);

  // From here the game's own choice of language outranks the environment.
  desktop->sheets.followLanguage(game, [] { return "en"; });
  EXPECT_EQ(desktop->sheets.say(kCancel), kCancel.english);
}

TEST_F(Desk, ReadsLocalTimeAcrossTheChangeToSummerTime) {
  const Variable zone("TZ", "EST5EDT,M3.2.0,M11.1.0");
  const std::time_t saturday = 1709973000;  // 2024-03-09 03:30, on the day before the clocks go forward.
  std::tm local = desktop->system.localTime(saturday);
  EXPECT_EQ(std::tuple(local.tm_mday, local.tm_hour, local.tm_min), std::tuple(9, 3, 30));
  // Only the day is moved, so a summer time flag in the fields still belongs to Saturday. Sunday
  // 03:30 is already summer time and comes 23 hours later; trusting the old flag would give 24.
  ++local.tm_mday;
  EXPECT_EQ(desktop->system.fromLocalTime(local) - saturday, 23 * 3600);
}

TEST_F(Desk, ASecretLiesInTheKeyringOrElseInAPrivateFile) {
  const auto roundTrip = [&](const std::string& secret) {
    bool stored = false;
    desktop->credentials.store("chef", secret, game, [&](bool succeeded) { stored = succeeded; });
    wait();
    // The restart makes sure that the secret is loaded from where it was stored, not from the old
    // device's memory.
    restart();
    std::optional<std::string> loaded;
    desktop->credentials.load("chef", game, [&](const auto& found) { loaded = found; });
    wait();
    return stored && loaded == secret;
  };
  const auto file = folders.documents / "credentials.json";

  EXPECT_TRUE(roundTrip("first"));
  EXPECT_FALSE(fs::exists(file));

  around.hasKeyring = false;
  EXPECT_TRUE(roundTrip("second"));
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  // The keyring is back and still holds "first", but the file has the newer secret, so the file
  // must win.
  around.hasKeyring = true;
  MockFunction<void(const std::optional<std::string>&)> onLoaded;
  EXPECT_CALL(onLoaded, Call(Optional(Eq("second"))));
  desktop->credentials.load("chef", game, onLoaded.AsStdFunction());
  wait();

  EXPECT_TRUE(roundTrip("third"));
  // Once the keyring has taken "third", the outdated secret must be gone from the file, although
  // the file itself remains.
  EXPECT_THAT(*readFile(file), Not(HasSubstr("second")));
}

TEST(DesktopNotifications, EachAppearsOnceWhenDueUnlessCancelled) {
  Surroundings around;
  FakeSession session(around);
  ScriptedSystem system({});
  DesktopNotifications notifications(system, session);
  notifications.schedule({"cancelled", 1s});
  notifications.cancelAll();
  notifications.schedule({"late", 11s});
  notifications.schedule({"due", 10s});

  // The note for 10 s is now due and the one for 11 s is not. The second update would repeat the
  // first note if it stayed scheduled.
  system.advance(10s);
  notifications.update();
  notifications.update();
  EXPECT_THAT(around.notes, ElementsAre("due"));
}

TEST_F(Desk, AnalyticsWaitForTheUserAndNeverOutgrowTheirLog) {
  const auto log = folders.caches / "analytics.log";
  desktop->analytics.init({.waitForCustomUserId = true});
  desktop->analytics.design({"gamePlay:pause", "region_1_1"});
  // Without a user id the event is held back, and it is written once the id is known.
  EXPECT_FALSE(fs::exists(log));
  desktop->analytics.setCustomUserId("chef");
  EXPECT_THAT(*readFile(log), HasSubstr(R"("kind":"design","id":"gamePlay:pause","area":"region_1_1"})"));

  // Offers a million bytes and more. The sum below covers the whole cache folder, so logs that
  // were moved aside count too.
  for (int event = 0; event < 100; ++event) desktop->analytics.logEvent(std::string(10'000, 'x'), {});
  std::uintmax_t total = 0;
  for (const auto& file : fs::directory_iterator(folders.caches)) total += file.file_size();
  EXPECT_LE(total, 2 * LocalAnalytics::kLargestLog);
}

TEST_F(Desk, TheAdvertNetworksReportThatTheyHaveNone) {
  std::vector<std::string> events;
  desktop->adverts.startSession({}, game, [&](const auto& event) { return events.push_back(event.name), true; });
  desktop->adverts.showInterstitial();
  desktop->adverts.showFullscreen(game, [&](auto event) {
    if (event == FullscreenAdEvent::AdNotReceived) events.push_back("none");
  });
  desktop->adverts.showFullPage(game, [] { ADD_FAILURE() << "There is no session."; });
  // No callback runs inside the call that asked for the advert; the answers come with later
  // frames.
  EXPECT_THAT(events, IsEmpty());
  wait();
  EXPECT_THAT(events, ElementsAre("shouldRequestInterstitial", "didFailToLoadInterstitial", "none"));
}

TEST_F(Desk, OnlyWebAndMailLinksReachTheDesktopAndTheRestIsCopied) {
  desktop->sharing.openUrl("");
  desktop->sharing.openUrl("https://sushi.test/a");
  // The text is escaped, so "&to=b" stays part of the body and does not add a recipient.
  desktop->sharing.composeMail({"Hi there", "a&to=b"});
  EXPECT_THAT(around.opened, ElementsAre("https://sushi.test/a", "mailto:?subject=Hi%20there&body=a%26to%3Db"));
  EXPECT_FALSE(desktop->sheets.current());

  const auto expectHandedOver = [&](const std::string& text) {
    wait();
    EXPECT_EQ(shown().quote, text);
    EXPECT_EQ(around.clipboard, text);
    // The sheet must be closed here, or the next one would have to wait behind it.
    tap("OK");
  };
  // An https address is not enough to be opened: the one on tamberlo.example is copied like the
  // rest.
  for (const char* link : {"market://details?id=a", "file:///etc/passwd", "--help", "https://tamberlo.example/get"}) {
    desktop->sharing.openUrl(link);
    expectHandedOver(link);
  }
  // The message is taken out of the link and unescaped, so the user gets the text and not the
  // address.
  desktop->sharing.openUrl("https://line.tamberlo.example/R/msg/text/?" + urlEscape("Come, eat!"));
  expectHandedOver("Come, eat!");
  desktop->sharing.composeSms("By SMS");
  expectHandedOver("By SMS");

  around.hasBrowser = false;
  desktop->sharing.composeMail({"Subject", "By mail"});
  // Without a browser the body alone is handed over, without the subject.
  expectHandedOver("By mail");
}

TEST_F(Desk, APostCountsOnlyWhenItReachedTheClipboard) {
  using enum TwitterEvent;
  std::vector<TwitterEvent> events;
  desktop->sharing.init("key", "secret", game, [&](TwitterEvent event) { events.push_back(event); });
  desktop->sharing.authorise();
  // OK is tapped in both rounds, so the clipboard alone decides between Posted and Failed.
  for (const bool hasClipboard : {true, false}) {
    around.hasClipboard = hasClipboard;
    desktop->sharing.post("Come, eat!");
    tap("OK");
  }
  EXPECT_THAT(events, ElementsAre(Authorised, Posted, Failed));
}

// Plays the game's part towards the store by collecting each transaction it is told of. A call of
// start() stands for a new launch, so what arrives right after it comes from the store's saved
// records.
class PracticeStoreTest : public Desk {
protected:
  using enum TransactionState;

  PracticeStoreTest() { start(); }

  void start(const DeviceInfo& phone = {}) {
    // This resets the game's scope, so the language and the store's callback must be set up after
    // it.
    restart(phone);
    desktop->sheets.followLanguage(game, [] { return "en"; });
    desktop->store.init({}, game, [this](const Transaction& transaction) {
      arrived_.push_back(transaction);
      // Consumes whatever the state is, even after Cancelled or Failed, and does so from inside
      // the store's callback.
      if (consumesEach) desktop->store.consume(transaction.productId);
    });
  }

  void buy(const Product& product) {
    desktop->store.purchase(product);
    tap("Buy");
  }

  std::vector<Transaction> news() {
    wait();
    // Empties the list, so each call returns just what came since the last one.
    return std::exchange(arrived_, {});
  }

  /// As the game does on Android, where it ends whatever it is told.
  bool consumesEach = false;

  const Product diamonds{"diamonds", "10 Diamonds", "$ 0.99"};
  // Unlike the diamonds, the ticket stays owned and can be restored.
  const Product ticket{"ticket", "Korea", "$ 1.99", true};

private:
  std::vector<Transaction> arrived_;
};

TEST_F(PracticeStoreTest, SaysWhatItSellsAndSellsNothingWhenCancelledOrUnrecorded) {
  desktop->store.purchase(ticket);
  EXPECT_THAT(shown().headline, AllOf(HasSubstr("Korea"), HasSubstr("$ 1.99")));
  EXPECT_THAT(shown().body, HasSubstr("No money is charged"));
  pressBack();
  // A folder in the place of the file to be written makes saving fail. A purchase that cannot be
  // recorded must be reported as Failed, and restore() must not find it.
  fs::create_directory(folders.documents / ".purchases.json.new");
  buy(ticket);
  desktop->store.restore();
  EXPECT_THAT(news(), ElementsAre(Transaction{Cancelled, "ticket"}, Transaction{Failed, "ticket"}));
}

TEST_F(PracticeStoreTest, DeliversAgainWhatWasNotConsumedAndRestoresWhatStaysOwned) {
  buy(diamonds);
  buy(diamonds);
  buy(ticket);
  EXPECT_THAT(news(), SizeIs(3));
  // Ends one of the two purchases of diamonds, so the next start delivers exactly one again.
  desktop->store.consume("diamonds");

  start();
  EXPECT_THAT(news(), ElementsAre(Transaction{Purchased, "diamonds"}));
  desktop->store.consume("diamonds");

  start();
  desktop->store.restore();
  EXPECT_THAT(news(), ElementsAre(Transaction{Restored, "ticket"}));
}

TEST_F(PracticeStoreTest, AnAnswerThatSellsNothingEndsNoPurchaseThatTheGameCouldNotKeep) {
  buy(diamonds);
  news();
  // The first purchase is still open. The game now also consumes on the Cancelled and Failed
  // answers below, which must not use up that purchase.
  consumesEach = true;
  desktop->store.purchase(diamonds);
  pressBack();
  fs::create_directory(folders.documents / ".purchases.json.new");
  buy(diamonds);
  EXPECT_THAT(news(), ElementsAre(Transaction{Cancelled, "diamonds"}, Transaction{Failed, "diamonds"}));
  fs::remove(folders.documents / ".purchases.json.new");

  start();
  EXPECT_THAT(news(), ElementsAre(Transaction{Purchased, "diamonds"}));
  // The delivery after the previous start was consumed at once, so nothing is left.
  start();
  EXPECT_THAT(news(), IsEmpty());
}

TEST_F(PracticeStoreTest, OnAnIphoneEveryPurchaseMustBeFinished) {
  const auto iphone = DeviceInfo::preset("iphone");
  start(iphone);
  buy(ticket);
  news();
  start(iphone);
  // Even the ticket, which other phones do not deliver again, comes back at each start until
  // finish() is called.
  EXPECT_THAT(news(), ElementsAre(Transaction{Purchased, "ticket"}));
  desktop->store.finish({Purchased, "ticket"});
  start(iphone);
  EXPECT_THAT(news(), IsEmpty());
}

}  // namespace
}  // namespace device
