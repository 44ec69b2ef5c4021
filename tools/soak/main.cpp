#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>

#include "soak/Kinds.h"

namespace {

std::optional<std::uint64_t> seedOf(std::string_view text) {
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), seed);
  return error == std::errc() && end == text.end() ? std::optional(seed) : std::nullopt;
}

int usage() {
  std::cerr << "usage: tamberlo-soak [KIND] [SEED]\nTries the game long and at random. The kinds:";
  for (const auto& kind : soak::allKinds()) std::cerr << ' ' << kind.name;
  std::cerr << '\n';
  return 2;
}

bool passes(const soak::Kind& kind, std::uint64_t seed) {
  // Said first, so that a run which crashes has also named the command that replays it.
  std::cout << "tamberlo-soak " << kind.name << ' ' << seed << ": " << std::flush;
  try {
    kind.run({.seed = seed, .report = std::cout});
    std::cout << std::endl;
    return true;
  } catch (const std::exception& error) {
    std::cout << "FAILED\n"
              << error.what() << "\nReplay it with: tamberlo-soak " << kind.name << ' ' << seed << std::endl;
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The trials play on the rigs of the tests, which find the assets in the folder that they run in, as the program's.
  std::filesystem::current_path(std::filesystem::read_symlink("/proc/self/exe").parent_path());
  const auto seed = argc == 3 ? seedOf(argv[2]) : std::nullopt;
  if (argc > 3 || (argc == 3 && !seed)) return usage();
  if (argc > 1 && std::ranges::count(soak::allKinds(), argv[1], &soak::Kind::name) == 0) return usage();

  int runs = 0, failed = 0;
  for (const auto& kind : soak::allKinds()) {
    if (argc > 1 && kind.name != argv[1]) continue;
    for (int number = 1; number <= (seed ? 1 : kind.seeds); ++number) {
      ++runs;
      failed += !passes(kind, seed.value_or(number));
    }
  }
  std::cout << runs << " runs, " << failed << " failed\n";
  return failed > 0;
}
