#include <string_view>

#include "bench/Benchmarks.h"
#include "bench/Measure.h"

int main(int argc, char** argv) {
  if (argc == 4 && argv[1] == std::string_view(bench::kStartArgument)) {
    return bench::playUntilTheHub(argv[2], argv[3] == std::string_view("report"));
  }
  // Each in a process of its own, so that none inherits the memory of another.
  bool passed = true;
  for (const auto work : {bench::start, bench::sprites, bench::day, bench::atRest, bench::savedGame, bench::sceneBuilds,
                          bench::daysInARow}) {
    passed = bench::inFreshProcess(work) && passed;
  }
  passed = bench::startUp() && passed;
  return passed ? 0 : 1;
}
