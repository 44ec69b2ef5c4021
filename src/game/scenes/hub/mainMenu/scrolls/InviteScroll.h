#pragma once

#include <string>
#include <vector>

#include "engine/widgets/ScrollView.h"
#include "game/datatables/Rows.h"
#include "game/scenes/hub/mainMenu/scrolls/PaperScroll.h"

namespace game {

class I18n;

enum class ShareChannel { Facebook, Twitter, Line, Sms, Mail, Review };

/// How far the player has come with inviting friends.
struct InviteProgress {
  int invited = 0;
  std::size_t collectedRewards = 0;
};

/// The scroll with the rewards for inviting friends, the player's own code, the ways to share it, and a box for a
/// friend's code.
class InviteScroll : public PaperScroll {
public:
  InviteScroll(engine::Stage& stage, const I18n& i18n, const std::vector<InviteReward>& rewards,
               const std::string& username, InviteProgress progress);

  engine::Signal<ShareChannel> indiInviteBtnOnTap;
  engine::Signal<const std::string&> enterCodeBtnOnTap;

  /// Goes back to the top, where the count and the rewards are.
  void showProgress(InviteProgress progress);

private:
  Group& addBoard(double y, std::string title);
  void addOwnCode(const std::string& username);
  void addShareButtons();
  void addCodeEntry();
  void renderGifts(InviteProgress progress);
  void drawGift(Group& box, const InviteReward& reward, bool isRedeemed);

  const I18n& i18n_;
  const std::vector<InviteReward>& rewards_;
  ImageSheet sheet_;
  engine::ScrollView& inviteTable_;
  /// Its origin is the middle of the table's top edge.
  Group& page_;
  Group& gifts_;
};

}  // namespace game
