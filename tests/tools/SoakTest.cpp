/*
 * Runs every kind of soak in its short form as a test of its own, reporting to standard output.
 */
#include <gtest/gtest.h>

#include <iostream>

#include "soak/Kinds.h"

namespace soak {
namespace {

using EverySoak = testing::TestWithParam<Kind>;

TEST_P(EverySoak, PassesAShortRun) {
  GetParam().run({.isShort = true, .report = std::cout});
}

// GoogleTest needs these names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Soaks, EverySoak, testing::ValuesIn(allKinds().begin(), allKinds().end()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace soak
