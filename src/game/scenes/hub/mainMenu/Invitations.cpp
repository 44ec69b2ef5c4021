/*
 * Runs the invite scroll from its opening to its closing. A tap on the invite button opens the
 * scroll and connects its signals for sharing, entering a code and closing to the handlers here.
 * Progress and code come from the signed-in user in the shared scene state; without one the scroll
 * still opens, but sharing and entering a code only answer with a toast.
 */
#include "game/scenes/hub/mainMenu/Invitations.h"

#include "device/Device.h"
#include "device/Url.h"
#include "game/config/Config.h"
#include "game/datatables/DataTables.h"
#include "game/db/DbManager.h"
#include "game/i18n/I18n.h"
#include "game/online/FacebookHelper.h"
#include "game/online/ParseHelper.h"
#include "game/online/RatingHelper.h"
#include "game/scenes/SceneState.h"
#include "game/scenes/hub/mainMenu/MainMenuView.h"
#include "game/ui/Ui.h"

namespace game {

Invitations::Invitations(Services& game, MainMenuView& view) : game_(game), view_(view) {
  view.menu().refreshInviteCount(progress().invited);
}

InviteProgress Invitations::progress() const {
  const auto& user = game_.state.loginUser;
  // A user with 5 invited friends and 2 collected rewards gives {5, 2}; with nobody signed in the
  // progress is the default one.
  return user ? InviteProgress{user->inviteFriends, user->collectedInviteRewards.size()} : InviteProgress{};
}

void Invitations::onInviteTap() {
  auto& user = game_.state.loginUser;
  if (user) game_.backend.invites.checkIfCollected(*user);
  // The code that is shown must be the one that is shared, also after signing in to an account from another device.
  const std::string code = user ? user->username : game_.db.dbSettings.defaultUsername.value_or("");
  scroll_ = view_.openScroll<InviteScroll>(game_.i18n, game_.tables.inviteReward, code, progress());
  scroll_->indiInviteBtnOnTap.connect(scope_, [this](ShareChannel channel) { onShareTap(channel); });
  scroll_->enterCodeBtnOnTap.connect(scope_, [this](const std::string& typed) { onEnterCode(typed); });
  scroll_->closing.connect(scope_, [this] { onClosing(); });
  game_.ui.tutorial.destroyLayer();
  game_.ui.tutorial.hideSensei();
}

void Invitations::onClosing() {
  // Sharing with friends links the account on its way.
  if (game_.db.isFacebookLogin()) view_.menu().dismissLoginBtn();

  game_.ui.tutorial.offer(TutorialCue::inviteClosed, scope_);
}

void Invitations::onEnterCode(const std::string& code) {
  const auto& user = game_.state.loginUser;
  if (!user) return toast("noconnection");
  // The player's own code is turned down like an empty one, without asking the backend.
  if (code.empty() || code == user->username) return toast("invitefailed");
  const Ref<LoadingAnimation> loading = game_.ui.newLoadingAnimation(scope_, false);
  game_.backend.invites.addInviteCode(code, scope_, [this, loading](const ParseResult<Accepted>& result) {
    loading.remove();
    result.succeeded() ? onCodeAccepted() : toast("invitefailed");
  });
}

void Invitations::onCodeAccepted() {
  toast("invitesuccessful");
  // onEnterCode has made sure of a user before it sent the code; value() would throw if there were
  // none by now.
  UserRecord& user = game_.state.loginUser.value();
  // Raised before the steps below, which all work from this record: when 4 becomes 5, the check,
  // the menu and the scroll get 5.
  ++user.inviteFriends;
  game_.backend.invites.checkIfCollected(user);
  view_.menu().refreshInviteCount(user.inviteFriends);
  // The scroll may have been closed while the answer was on its way, while the menu's count is
  // updated in any case.
  if (scroll_) scroll_->showProgress(progress());
}

void Invitations::onShareTap(ShareChannel channel) {
  if (!game_.state.loginUser) return toast("noconnection");
  const I18n& i18n = game_.i18n;
  const Keys& keys = game_.config.keys;
  device::Sharing& sharing = game_.device.sharing;
  const std::string code = game_.state.loginUser->username;
  const std::string text = i18n("lineinvitemessage", keys.VANTLINK, code);
  // Only Facebook and Twitter report back and can end in a toast; the other channels hand over and
  // nothing further is heard of them here.
  switch (channel) {
    case ShareChannel::Facebook:
      return game_.facebook.shareInviteCode(code, scope_, [this](bool isPosted) {
        if (isPosted) toast("success");
      });
    case ShareChannel::Twitter: return tweet(text);
    // The message becomes part of the address, where an unescaped space or ampersand would break
    // the query.
    case ShareChannel::Line: return sharing.openUrl(keys.lineAddress + "/R/msg/text/?" + device::urlEscape(text));
    case ShareChannel::Sms: return sharing.composeSms(text);
    case ShareChannel::Mail:
      return sharing.composeMail({i18n("emailinvitesubject"), i18n("emailinvitebody", keys.VANTLINK, code)});
    case ShareChannel::Review: return sharing.openUrl(game_.rating.reviewPageLink());
  }
}

void Invitations::tweet(const std::string& text) {
  if (game_.device.system.info().platformName == device::PlatformName::IPhoneOs) {
    return game_.device.sharing.shareOnTwitter(text, scope_, [this](bool isSent) {
      if (isSent) toast("success");
    });
  }
  device::TwitterClient& twitter = game_.device.twitter;
  const auto& keys = game_.config.keys.TWITTER;
  twitter.init(keys.CONSUMER_KEY, keys.CONSUMER_SECRET, scope_, [this, &twitter, text](device::TwitterEvent event) {
    if (event == device::TwitterEvent::Authorised) return twitter.post(text);
    toast(event == device::TwitterEvent::Posted ? "success" : "failed");
  });
  // Needs the listener given to init above: when the client is not yet authorised, the Authorised
  // event posts the same text later. Any event other than Authorised and Posted shows the failure
  // toast.
  twitter.isAuthorised() ? twitter.post(text) : twitter.authorise();
}

void Invitations::toast(std::string_view key) const {
  game_.ui.toasts.showToast(game_.i18n(key));
}

}  // namespace game
