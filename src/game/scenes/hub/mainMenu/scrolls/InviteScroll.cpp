/*
 * Builds a scrolling page of boards, from the rewards down to the entry of a friend's code, and
 * reports sharing and redeeming through two signals without acting on them itself. The boards are
 * made once in the constructor; the count and the gifts sit in `gifts_`, which showProgress clears
 * and draws again. Typing a code first scrolls the last board up, and a touch on the table, the
 * closing of the scroll or redeeming ends it. `rewards_` and `i18n_` are references, so what they
 * refer to must outlive the scroll.
 */
#include "game/scenes/hub/mainMenu/scrolls/InviteScroll.h"

#include "engine/Stage.h"
#include "game/i18n/I18n.h"
#include "game/scenes/hub/mainMenu/scrolls/CodeBox.h"
#include "game/ui/Controls.h"

namespace game {
namespace {

constexpr double kWidth = 328;
constexpr double kTextWidth = 290;
constexpr double kOwnCodeY = 252, kShareY = 393, kCodeEntryY = 534;
/// The offset at which the last board stands in the screen's upper half, clear of any keyboard.
constexpr double kTypingOffset = kCodeEntryY - 100;

constexpr std::pair<ShareChannel, const char*> kShareButtons[] = {
    {ShareChannel::Facebook, "btn_fb"}, {ShareChannel::Twitter, "btn_tw"}, {ShareChannel::Line, "btn_line"},
    {ShareChannel::Sms, "btn_sms"},     {ShareChannel::Mail, "btn_mail"},  {ShareChannel::Review, "btn_review"}};

// The page is longer than the box by exactly kTypingOffset, 534 - 100 = 434, so that scrolling can
// bring the last board to 100 below the box's top.
engine::ScrollOptions tableIn(const Box& box) {
  return {.box = box, .scrollLength = kTypingOffset + box.height()};
}

/// The x of one of several things in a centred row.
double inRow(std::size_t index, std::size_t count, double spacing) {
  // Six share buttons 50 apart run from -125 to 125; `index` becomes a double before the
  // subtraction, so the left half can be negative.
  return (index - (count - 1) / 2.0) * spacing;
}

}  // namespace

InviteScroll::InviteScroll(engine::Stage& stage, const I18n& i18n, const std::vector<InviteReward>& rewards,
                           const std::string& username, InviteProgress progress)
    : PaperScroll(stage, 150 / 255.0),
      i18n_(i18n),
      rewards_(rewards),
      sheet_(stage.assets.sheet(kInviteSheet)),
      inviteTable_(paper().add<engine::ScrollView>(tableIn(column(kWidth, 0)))),
      page_(inviteTable_.content().add<Group>().at(kWidth / 2, 0)),
      gifts_(page_.add<Group>()) {
  page_.add<Image>(sheet_["small_info"]).at(0, 26);
  addText(page_, i18n("invitefriendsunlockgift"), primary(15).outlined(1.2, kInk).fitted(270)).at(0, 26);
  renderGifts(progress);
  addOwnCode(username);
  addShareButtons();
  addCodeEntry();
}

void InviteScroll::showProgress(InviteProgress progress) {
  renderGifts(progress);
  inviteTable_.scrollToPosition(0);
}

void InviteScroll::renderGifts(InviteProgress progress) {
  gifts_.removeChildren();
  addText(gifts_, i18n_("currentinvite", progress.invited), primary(20, kInk).fitted(kTextWidth)).at(0, 62);
  for (std::size_t index = 0; index < rewards_.size(); ++index) {
    auto& box = gifts_.add<Group>().at(inRow(index, rewards_.size(), 80), 128);
    // Rewards count as collected in the order of the table: with 2 collected, entries 0 and 1 are
    // drawn as redeemed.
    drawGift(box, rewards_[index], index < progress.collectedRewards);
  }
}

void InviteScroll::drawGift(Group& box, const InviteReward& reward, bool isRedeemed) {
  const auto addTag = [&](const char* frame, std::string text, Vec2 position) {
    const double width = box.add<Image>(sheet_[frame]).at(position).width();
    addText(box, std::move(text), primary(9, kInk).fitted(width - 8)).at(position);
  };
  box.add<Image>(sheet_[isRedeemed ? "box_redeemed" : "box_item"]);
  box.add<Image>(sheet_[reward.imgName]);
  if (isRedeemed) box.add<Image>(sheet_["redeemed"]).at(0, 4);
  addTag("box_requirement", i18n_("ninvites", reward.count), {0, -45});
  addTag("box_quantity", "+" + reward.sValue, {18, -26});
  addTag("box_title", i18n_(nameOf(reward.reward)), {0, 46});
}

Group& InviteScroll::addBoard(double y, std::string title) {
  auto& board = page_.add<Group>().at(0, y);
  board.add<Image>(sheet_["large_info"]);
  addText(board, std::move(title), primary(20).outlined(1.5, kInk).fitted(232)).at(0, -44);
  return board;
}

void InviteScroll::addOwnCode(const std::string& username) {
  auto& board = addBoard(kOwnCodeY, i18n_("stepn", 1));
  addText(board, i18n_("thisisyourcode"), primary(15, kInk).fitted(kTextWidth)).at(0, -14);
  board.add<Image>(sheet_["code_box"]).at(0, 24);
  // In the font in which no two characters look alike, since the code is copied by eye.
  addText(board, username, fixedWidth(20).embossed().fitted(220)).at(0, 24);
}

void InviteScroll::addShareButtons() {
  auto& board = addBoard(kShareY, i18n_("stepn", 2));
  addText(board, i18n_("sharetofriends"), primary(14, kInk).fitted(kTextWidth)).at(0, -14);
  std::size_t index = 0;
  for (const auto& [channel, frame] : kShareButtons) {
    // The second frame is the first one's name with "_on", so the sheet needs both for each entry
    // of kShareButtons.
    auto& button = addButton(board, sheet_, frame, std::string(frame) + "_on");
    button.at(inRow(index++, std::size(kShareButtons), 50), 28);
    button.onTap([this, channel = channel] { indiInviteBtnOnTap.emit(channel); });
  }
}

void InviteScroll::addCodeEntry() {
  auto& board = addBoard(kCodeEntryY, i18n_("haveacode"));
  auto& box = board.add<CodeBox>().at(0, -3).named("codeBox");
  // The field opens only when the slide has ended, so it appears where the board comes to rest.
  box.onTap([this, &box] { inviteTable_.scrollToPosition(-kTypingOffset, 100ms, [&box] { box.edit(); }); });
  inviteTable_.touchBegan.connect(box, [&box] { box.commit(); });
  closing.connect(box, [&box] { box.commit(); });

  // Enter and the button share this. commit may already have run through touchBegan; it then still
  // returns the trimmed code, or an empty string when nothing was typed.
  const auto redeem = [this, &box] { enterCodeBtnOnTap.emit(box.commit()); };
  box.submitted.connect(box, redeem);
  addButton(board, sheet_, "btn_redeem", "btn_redeem_pressed", i18n_("entercode"))
      .at(0, 40)
      .named("redeemBtn")
      .onTap(redeem);
}

}  // namespace game
