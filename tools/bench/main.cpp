#include "bench/Benchmarks.h"

int main() {
  bench::start();
  bench::sprites();
  bench::day();
  bench::savedGame();
}
