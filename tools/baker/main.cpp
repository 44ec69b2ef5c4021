#include <cstdlib>
#include <iostream>

#include "baker/Command.h"

int main(int argc, char** argv) {
  // Pictures are drawn side by side, as many as the build was given jobs; librsvg's own pool of threads for
  // filters would otherwise add one thread for each core to each of them.
  ::setenv("RAYON_NUM_THREADS", "1", 0);
  return baker::runCommand({argv + 1, argv + argc}, std::cerr);
}
