/*
 * Lays the results out as equal cells in a horizontal scroll view, ranked by their place in the
 * list. It does no sorting, so the caller must hand over the rows in their final order. Over the
 * shelf comes one of two hints, or none when a logged-in player has rows to see.
 */
#include "game/scenes/social/selectHelper/LeaderboardStrip.h"

#include "engine/widgets/ScrollView.h"
#include "game/db/BackendRecords.h"
#include "game/i18n/I18n.h"
#include "game/rules/Format.h"
#include "game/rules/LevelHelper.h"

namespace game {
namespace {

constexpr double kWindowWidth = 450;
constexpr double kRowWidth = 100;
constexpr double kPhotoSide = 30;

void fillRow(Group& row, int rank, const HighScore& score, const I18n& i18n, const ProfilePictures& pictures) {
  const ImageSheet sheet = row.stage().assets.sheet(kHelperSheet);
  const UserRecord& user = score.user;
  // Only the player's own results are known without an identity.
  const bool isPlayer = user.facebookId.empty();

  addText(row, std::to_string(rank), secondary(20, GOLDWHITEGRAD).outlined(1.5, kInk).fitted(24)).at(-31, -12);
  const auto& photo = pictures.add(row, user.facebookId, kPhotoSide).at(3, -12);
  // Placed by the picture's own position, so the two stay together if the picture is moved.
  row.add<Image>(sheet["frame"]).at(photo.position());
  // A user without known XP is shown with the level for 0.
  addLevelMark(row, getLevelByXp(user.userXp.value_or(0))).at(21, -1);
  addText(row, isPlayer ? i18n("you") : user.firstName, primary(10).fitted(90)).at(0, 14);
  row.add<Image>(sheet["container"]).at(0, 30);
  addText(row, format_num(score.totalXp, 0), secondary(10, kInk).fitted(46)).at(0, 29.5);
  // On the right border of the cell, between this row and the next.
  row.add<Image>(sheet["devider"]).at(kRowWidth / 2, 4);
}

}  // namespace

LeaderboardStrip::LeaderboardStrip(engine::Stage& stage, const I18n& i18n, const std::vector<HighScore>& rows,
                                   bool isFacebookLogin, const ProfilePictures& pictures)
    : Fluent(stage) {
  add<Image>(stage.assets.sheet(kHelperSheet)["highscore_table"]);
  auto& strip = add<engine::ScrollView>(
      engine::ScrollOptions{.box = Box::around({}, {kWindowWidth, kHeight}), .axis = engine::Axis::horizontal});
  for (int index = 0; index < std::ssize(rows); ++index) {
    // Half a cell is added to reach the centre: x = 50, 150, 250 and so on. The window of 450
    // shows four and a half cells at a time.
    auto& row = strip.content().add<Group>().at((index + 0.5) * kRowWidth, kHeight / 2).named("leaderboardRow");
    fillRow(row, index + 1, rows[index], i18n, pictures);
  }

  const Style hint = primary(18, GOLDCOLOR).outlined(2, kInk).fitted(kWindowWidth - 30);
  // Tested before the empty case, so that without a login the invitation shows whether or not
  // there are rows.
  if (!isFacebookLogin) {
    strip.alpha = 0.3;
    strip.fadesAsOne = true;
    // On a plate of their own, so that the greyed rows behind do not show through the letters.
    addTextPlate(*this, i18n("getfriendsing") + "\n" + i18n("competewithfriends"), hint).at(0, 4);
  } else if (rows.empty()) {
    addText(*this, i18n("noleaderboardyet"), hint).at(0, 4);
  }
}

}  // namespace game
