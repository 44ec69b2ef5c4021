#include "screens/Tours.h"

namespace screens {

void tourDoors(game::GameRig& rig) {
  rig.phone.http.expect("levelData", device::Fate::delayed(2s));
  rig.launch();
  rig.wait(1s);
  rig.shot("doors_loading");
  rig.waitFor(game::scene::mainMenuController);
  rig.wait(1s);
  rig.shot("doors");
}

}  // namespace screens
