// Puts a server under the load of many players at once, on this machine's loopback network, and prints what it
// measured as `name value` lines.
#include <algorithm>
#include <iostream>

#include "load/Run.h"

int main(int count, char** values) {
  const std::vector<std::string> arguments(values + 1, values + count);
  if (std::ranges::count(arguments, "--help") > 0) {
    std::cout << load::kUsage;
    return EXIT_SUCCESS;
  }
  try {
    load::run(load::settingsFrom(arguments), std::cout);
    return EXIT_SUCCESS;
  } catch (const std::invalid_argument& error) {
    std::cerr << "tamberlo-load: " << error.what() << "\n\n" << load::kUsage;
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "tamberlo-load: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
