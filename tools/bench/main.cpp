#include "bench/Benchmarks.h"

int main() {
  bench::sprites();
  bench::day();
}
