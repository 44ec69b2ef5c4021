/*
 * Works the sheets as a user would, with touches, typed text and the back key, and checks which
 * answers reach the game. Sheets are shown one at a time and need some frames to arrive, so input
 * is sent after a wait, and a sheet presented meanwhile queues behind the current one.
 */
#include "device/desktop/Desk.h"
#include "engine/display/Shapes.h"

namespace device {
namespace {

using namespace testing;

class SheetsTest : public Desk {
protected:
  // The last answer is not cleared here, so a test that presents again must reset it first.
  void present(Sheet sheet) {
    desktop->sheets.present(std::move(sheet), game, [this](const SheetAnswer& given) { answer = given; });
    wait();
  }

  std::optional<SheetAnswer> answer;
};

TEST_F(SheetsTest, AlertsTakeTurnsAndTheBackKeyPressesOnlyALoneButton) {
  std::vector<int> pressed;
  const auto note = [&](int index) { pressed.push_back(index); };
  desktop->sheets.show({"", "Rate us?", {"Love it", "Later", "No"}}, game, note);
  desktop->sheets.show({"Error", "No network", {"Try again"}}, game, note);
  // With three buttons the key presses none. After "No", index 2, the next alert has a single
  // button, and there the key presses index 0.
  pressBack();
  EXPECT_THAT(pressed, IsEmpty());
  tap("No");
  pressBack();
  EXPECT_THAT(pressed, ElementsAre(2, 0));
  EXPECT_THAT(stage.system().children(), IsEmpty());
}

TEST_F(SheetsTest, TheGameBeneathGetsNoInputWhileASheetIsShown) {
  int inputs = 0;
  stage.top().add<engine::Rectangle>(engine::Vec2{2000, 2000}).onTap([&] { ++inputs; });
  stage.input.backKey.connect(game, [&] { return ++inputs; });
  // Two buttons and no back button, so the back key in poke cannot close the sheet.
  present({.body = "Wait", .buttons = {"One", "Two"}});

  const auto poke = [&] {
    tapAt({2, 2});
    pressBack();
  };
  poke();
  EXPECT_EQ(inputs, 0);
  tap("Two");
  poke();
  EXPECT_EQ(inputs, 2);
}

TEST_F(SheetsTest, ASheetAnswersOnceAndNotToAnOwnerThatHasGone) {
  present({.buttons = {"First"}, .backButton = 0});
  game.reset();
  present({.buttons = {"Second"}, .backButton = 0});
  // No frame runs between the two presses, so both meet the first sheet. A press that carried over
  // would answer the second, whose owner still lives.
  stage.input.pressBackKey();
  stage.input.pressBackKey();
  wait();
  EXPECT_FALSE(answer);
  EXPECT_THAT(shown().buttons, ElementsAre("Second"));
}

TEST_F(SheetsTest, TheMainButtonWaitsForANameAndForAPick) {
  present({.entry = {{.maxLength = 6}}, .buttons = {"Join", "Cancel"}});
  stage.input.type("  ");
  tap("Join");
  EXPECT_FALSE(answer);
  stage.input.type("すしやさん");
  stage.input.press(engine::Key::enter);
  wait();
  // The two spaces typed earlier count towards the limit of six characters, which leaves room for
  // four of the five letters. The spaces are then trimmed from the answer.
  EXPECT_EQ(answer.value().text, "すしやさ");

  answer.reset();
  present({.choices = {{"Aiko"}, {"Bo", true}, {"Chen"}}, .buttons = {"Send", "Cancel"}});
  // Bo is picked from the start, so this tap clears the last pick and "Send" has to wait.
  tap("Bo");
  tap("Send");
  EXPECT_FALSE(answer);
  tap("Chen");
  tap("Aiko");
  tap("Send");
  // Picks come in the order of the list, not of the taps.
  EXPECT_THAT(answer.value().picked, ElementsAre(0, 2));
}

TEST_F(SheetsTest, TheButtonsStayOnTheScreenHoweverMuchThereIsToShow) {
  std::string words;
  for (int word = 0; word < 300; ++word) words += "sushi ";
  present({.title = words,
           .body = words,
           .quote = words,
           .choices = std::vector<Sheet::Choice>(50, {words, true}),
           .buttons = {"Send", words}});
  // The tap goes to the middle of the button, so it works only where the button can still be
  // touched.
  tap("Send");
  EXPECT_THAT(answer.value().picked, SizeIs(50));
}

TEST_F(SheetsTest, TheSocialSheetsHandOnWhatWasEnteredUnlessTheyAreCancelled) {
  std::vector<std::optional<std::string>> names;
  std::vector<std::vector<std::string>> recipients;
  std::vector<bool> posts;
  for (const bool cancel : {false, true}) {
    desktop->socialSheets.askName(game, [&](const auto& name) { names.push_back(name); });
    wait();
    stage.input.type("Ann");
    cancel ? pressBack() : tap("Join");

    const RequestDraft draft{"Help!", {{"11", "Aiko"}, {"22", "Bo", true}, {"33", "Chen"}}};
    desktop->socialSheets.pickRecipients(draft, game, [&](const auto& ids) { recipients.push_back(ids); });
    tap("Chen");
    tap(cancel ? "Cancel" : "Send");

    desktop->socialSheets.confirmPost({"My code", "link"}, game, [&](bool confirmed) { posts.push_back(confirmed); });
    tap(cancel ? "Cancel" : "Post");
  }
  EXPECT_THAT(names, ElementsAre("Ann", std::nullopt));
  // Bo was picked beforehand and Chen by the tap. The answer holds their ids, not their places in
  // the list.
  EXPECT_THAT(recipients, ElementsAre(ElementsAre("22", "33"), IsEmpty()));
  EXPECT_THAT(posts, ElementsAre(true, false));
}

}  // namespace
}  // namespace device
