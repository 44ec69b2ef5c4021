/*
 * Registers the four social dialogs by tying each controller type to a scene name.
 */
#include "game/scenes/social/SocialScenes.h"

#include "game/scenes/social/likeFollow/LikeFollowController.h"
#include "game/scenes/social/loginFacebook/LoginFacebookController.h"
#include "game/scenes/social/requestTicket/RequestTicketController.h"
#include "game/scenes/social/selectHelper/SelectHelperController.h"

namespace game {

// The name and the controller on a line belong together; a mismatch would compile and open the
// wrong dialog.
void defineSocialScenes(Services& game) {
  defineScene<LoginFacebookController>(game, scene::loginFacebookController);
  defineScene<LikeFollowController>(game, scene::likeFollowController);
  defineScene<SelectHelperController>(game, scene::selectHelperController);
  defineScene<RequestTicketController>(game, scene::requestTicketController);
}

}  // namespace game
