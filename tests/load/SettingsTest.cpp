/*
 * Pins how command-line words become load settings: one test reads accepted values back from the
 * result, the other runs a table of bad argument lists and checks the text of the exception each
 * one raises.
 */
#include <gmock/gmock.h>

#include "load/Settings.h"

namespace load {
namespace {

using testing::HasSubstr;

TEST(LoadSettings, TakesEachOptionAndGivesEveryPlayerAnAccount) {
  const Settings settings =
      settingsFrom({"--database", "postgresql://load@db/game", "--servers", "4", "--clients", "30", "--accounts", "20",
                    "--seconds", "5", "--idle", "0", "--slow", "7", "--pause", "900", "--pin", "2"});
  EXPECT_EQ(settings.database, "postgresql://load@db/game");
  EXPECT_EQ(settings.servers, 4);
  EXPECT_EQ(settings.clients, 30);
  // The arguments ask for 20 accounts but 30 clients, so the account count is raised to 30 and no
  // client goes without one.
  EXPECT_EQ(settings.accounts, 30);
  EXPECT_EQ(settings.seconds, 5);
  EXPECT_EQ(settings.idle, 0);
  EXPECT_EQ(settings.slow, 7);
  EXPECT_EQ(settings.pin, 2);
  // One --pause value yields a pair of durations: 900 gives 300 ms and 900 ms.
  EXPECT_EQ(settings.pauses, std::pair(std::chrono::milliseconds(300), std::chrono::milliseconds(900)));
  // Zero is accepted here, whereas the table below expects -1 to be refused.
  EXPECT_EQ(settingsFrom({"--pause", "0"}).pauses.second.count(), 0);
}

TEST(LoadSettings, RefusesWhatItCannotTakeWithAClearMessage) {
  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{"--clients", "many"}, "--clients takes a whole number of at least 1, not \"many\""},
      {{"--seconds", "10s"}, "--seconds takes a whole number of at least 1, not \"10s\""},
      {{"--accounts", "99999999999"}, "--accounts 99999999999 is more than this tool can count"},
      {{"--servers", "0"}, "--servers takes a whole number of at least 1, not \"0\""},
      {{"--clients", "-3"}, "--clients takes a whole number of at least 1, not \"-3\""},
      {{"--idle", "-1"}, "--idle takes a whole number of at least 0, not \"-1\""},
      {{"--slow", ""}, "--slow takes a whole number of at least 0, not \"\""},
      {{"--pause", "-1"}, "--pause takes a whole number of at least 0, not \"-1\""},
      {{"--pin", "one"}, "--pin takes a whole number of at least 0, not \"one\""},
      {{"--speed", "3"}, "unknown option --speed"},
      {{"--seconds", "5", "--clients"}, "--clients needs a value"},
      {{"--servers", "2"}, "several servers need one --database to share"},
  };
  for (const auto& [arguments, message] : cases) {
    try {
      settingsFrom(arguments);
      // Reached only when nothing was thrown; the message tells which row was wrongly accepted.
      ADD_FAILURE() << message;
    } catch (const std::invalid_argument& error) {
      // A substring match, so the exception may carry more text around the message.
      EXPECT_THAT(error.what(), HasSubstr(message));
    }
  }
}

}  // namespace
}  // namespace load
