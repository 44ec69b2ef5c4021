/*
 * Walks every tour, or just the one named, once for each of its views with a new rig each time,
 * and turns the counts into the exit status.
 */
#include <cstdlib>
#include <iostream>
#include <string>

#include "screens/Tours.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3 || argv[1][0] == '-') {
    std::cerr
        << "usage: tamberlo-screens DIR [TOUR]\nWrites a picture of every screen and dialog into DIR, and those of "
           "another edition into DIR/EDITION. The tours:";
    for (const auto& tour : screens::allTours()) std::cerr << ' ' << tour.name;
    std::cerr << '\n';
    return 2;
  }
  int walked = 0, failed = 0;
  for (const auto& tour : screens::allTours()) {
    if (argc == 3 && tour.name != argv[2]) continue;
    // Another edition's pictures go into a folder of their own, so that they keep the same names as the world's.
    std::string folder = argv[1];
    if (tour.edition != "world") folder += "/" + std::string(tour.edition);
    // The last argument lets each tour replace the folder of the tour before; with 0 the first
    // folder would stay.
    setenv("TAMBERLO_SHOTS", folder.c_str(), 1);
    for (const auto& view : screens::viewsOf(tour)) {
      ++walked;
      try {
        game::GameRig rig(view);
        tour.walk(rig);
      } catch (const std::exception& error) {
        std::cerr << tour.name << " (" << view.device << ", " << view.language << "): " << error.what() << '\n';
        ++failed;
      }
    }
  }
  std::cout << walked << " walks, " << failed << " failed\n";
  // A misspelt TOUR matches nothing, so zero walks also exit with 1, while wrong usage exits with
  // 2.
  return walked == 0 || failed > 0;
}
