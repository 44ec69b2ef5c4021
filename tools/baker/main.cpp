#include <iostream>

#include "baker/Command.h"

int main(int argc, char** argv) {
  return baker::runCommand({argv + 1, argv + argc}, std::cerr);
}
