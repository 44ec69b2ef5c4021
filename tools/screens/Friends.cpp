/*
 * Pictures the dialogs that involve friends: the prompts to log in and to follow, the choice of a
 * helper, and the request for a ticket. A tour opens a dialog by its scene name with params of
 * that dialog's own type, lets it settle and shoots. The order within a tour matters, because
 * linking an account or completing a country changes the state that the next dialog opens in.
 */
#include "support/game/Friends.h"

#include "game/db/DbManager.h"
#include "game/db/Queries.h"
#include "game/online/ParseHelper.h"
#include "game/scenes/SceneParams.h"
#include "game/scenes/SceneState.h"
#include "screens/Tours.h"

namespace screens {
namespace {

using namespace game;

void show(GameRig& rig, std::string_view dialog, const std::string& name, std::any params = {}) {
  rig.open(dialog, std::move(params));
  rig.wait(1600ms);
  rig.shot(name);
}

/// The helpers that the server proposes, and a leaderboard made of them.
SelectHelperParams offerOf(GameRig& rig) {
  SelectHelperParams offer{.subRegionId = "region_1_1"};
  // The callback writes into the local `offer`, so settle() has to let the answer arrive before
  // the loop reads it. It dereferences the response and so counts on the call succeeding.
  rig.game().backend.community.getHelpers({}, rig.stage().root(),
                                          [&](const auto& result) { offer.selectedHelpers = *result.response; });
  rig.phone.settle();
  double score = 184500;
  for (const HelperRecord& helper : offer.selectedHelpers) {
    // Built-in helpers stay in the offer but get no row on the leaderboard.
    if (helper.fakeHelper) continue;
    const UserRecord user{.facebookId = helper.facebookId, .firstName = helper.lastName, .userXp = helper.userXp};
    // The score is halved before it is used, so the rows fall in order: 92250, then 46125, and so
    // on.
    offer.allLeaderboards[offer.subRegionId].push_back({.totalXp = score /= 2, .user = user});
  }
  return offer;
}

}  // namespace

void tourSocialPrompts(GameRig& rig) {
  rig.launchToHub();
  show(rig, scene::loginFacebookController, "loginFacebook");
  show(rig, scene::likeFollowController, "likeFollow", LikeFollowParams{SocialPlatform::Facebook});
  rig.launchToHub();
  show(rig, scene::likeFollowController, "likeFollow_twitter", LikeFollowParams{SocialPlatform::Twitter});
}

void tourSelectHelper(GameRig& rig) {
  rig.launchToHub();
  show(rig, scene::selectHelperController, "selectHelper_login", SelectHelperParams{});
  // Takes over just the helpers, so this dialog gets no leaderboards. It has to come before
  // linkAs, as it shows the player without a linked account.
  SelectHelperParams builtIn{.selectedHelpers = offerOf(rig).selectedHelpers};
  std::erase_if(builtIn.selectedHelpers, [](const HelperRecord& helper) { return !helper.fakeHelper; });
  show(rig, scene::selectHelperController, "selectHelper_builtIn", builtIn);
  linkAs(rig, "Hana Mori");
  show(rig, scene::selectHelperController, "selectHelper_invite", SelectHelperParams{});
  // Opened without show(), since the picture is due only after the drag.
  rig.open(scene::selectHelperController, offerOf(rig));
  rig.wait(1s);
  const engine::Vec2 card = rig.object("helperCard").localToContent();
  rig.drag(card, card - engine::Vec2{80, 0});
  rig.wait(1s);
  rig.shot("selectHelper");
}

void tourRequestTicket(GameRig& rig) {
  rig.launchToHub();
  // Set by hand, because the tour never taps a country on the map.
  rig.state().selectedCountry = getRegion(rig.db(), "region_2");
  show(rig, scene::requestTicketController, "requestTicket_early");
  completeCountry(rig, 1);
  rig.db().set(&DbSettings::inviteTickets, std::vector<std::string>{kChefs[0], kChefs[1]});
  show(rig, scene::requestTicketController, "requestTicket");
}

}  // namespace screens
