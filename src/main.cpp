/*
 * Runs the desktop game; a std::exception is reported and gives exit code 1.
 */
#include "Desktop.h"
#include "engine/window/Window.h"

int main() {
  try {
    game::playOnDesktop();
    return 0;
  } catch (const std::exception& error) {
    engine::reportFailure("Tamberlo", error.what());
    return 1;
  }
}
