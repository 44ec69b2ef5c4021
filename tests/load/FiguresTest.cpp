/*
 * Feeds Latencies hand-picked times and compares the figures it reports with ones worked out by
 * hand. The printed report is parsed back into names and values, so its format is tested along
 * with the sums.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "load/Figures.h"
#include "load/Printed.h"

namespace load {
namespace {

using testing::IsSupersetOf;
using testing::Pair;

// Goes through figuresIn, so a malformed line or a name printed twice also fails the test.
std::map<std::string, std::string> reported(Latencies& latencies, double seconds) {
  std::ostringstream printed;
  latencies.report(seconds, printed);
  return figuresIn(printed.str());
}

TEST(LoadFigures, GivesEachKindsPercentilesAndTheRequestsASecond) {
  Latencies latencies;
  // Ninety-nine in a hundred calls take no longer than the 99th percentile: of ten, all.
  for (const double milliseconds : {7.0, 3.0, 100.0, 1.0, 9.0, 2.0, 5.0, 8.0, 4.0, 6.0}) {
    // The times come unsorted: in order, the fifth of ten is 5 and the tenth 100.
    latencies.add("push", milliseconds, false);
  }
  latencies.add("signin", 80.0, false);
  latencies.add("signin", 60.0, false);
  // The plain probe is no player's request.
  for (int probe = 0; probe < 3; ++probe) latencies.add("plain", 0.5, false);
  // Ten pushes and two sign-ins in 2 seconds make 6 a second.
  EXPECT_THAT(reported(latencies, 2),
              IsSupersetOf({Pair("load_push_ms_p50", "5.00"), Pair("load_push_ms_p99", "100.00"),
                            Pair("load_signin_ms_p50", "60.00"), Pair("load_signin_ms_p99", "80.00"),
                            Pair("load_plain_ms_p50", "0.50"), Pair("load_requests_per_s", "6"),
                            Pair("load_failed_requests", "0")}));
}

TEST(LoadFigures, CountsAFailedCallAsAFailureAlone) {
  Latencies latencies;
  latencies.add("helpers", 40.0, false);
  latencies.add("helpers", 0.3, true);
  latencies.add("push", 0.2, true);
  // The failed 0.3 ms call would have pulled the helpers' median down. A kind with nothing but
  // failures prints nan.
  EXPECT_THAT(reported(latencies, 1),
              IsSupersetOf({Pair("load_helpers_ms_p50", "40.00"), Pair("load_helpers_ms_p99", "40.00"),
                            Pair("load_push_ms_p50", "nan"), Pair("load_requests_per_s", "1"),
                            Pair("load_failed_requests", "2")}));
}

}  // namespace
}  // namespace load
