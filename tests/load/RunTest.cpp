/*
 * Tests the load tool from its parts up to the whole program. Noise, probes, timed calls and
 * account making run against a real server or against ports the test holds itself; the starting
 * and stopping of servers is tried with small shell scripts in a server's place. Whole runs
 * follow, first inside this process and at the end as a separate program whose server is killed
 * midway. Most checks read the printed figures back through figuresIn.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>

#include "load/Accounts.h"
#include "load/Calls.h"
#include "load/Mix.h"
#include "load/Noise.h"
#include "load/Printed.h"
#include "load/Run.h"
#include "load/Servers.h"
#include "support/TempFolder.h"

namespace load {
namespace {

using testing::Each;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::Pair;

/// A server of its own, on SQLite in a folder of its own.
class LoadServer : public testing::Test {
protected:
  // The order matters: the servers are given the folder's path, and as members go in reverse order
  // they are gone before the folder is.
  TempFolder folder_;
  Servers servers_{backendProgram(), 1, "", folder_.path()};
  int port_ = servers_.ports().front();
};

/// A loopback port that the test holds: one where nobody listens, or one where the test takes the connections that
/// came.
class OwnPort {
public:
  enum class Kind { dead, listening };

  explicit OwnPort(Kind kind = Kind::dead) {
    // Port 0 lets the system pick a free one, which getsockname reads back below.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(::bind(socket_, reinterpret_cast<const sockaddr*>(&address), size), 0);
    // A dead port is bound but does not listen: connections to it are refused, while the binding
    // keeps other programs from taking the number.
    if (kind == Kind::listening) {
      // The system completes connections up to the backlog by itself, so clients can connect and
      // send before sent is called.
      EXPECT_EQ(::listen(socket_, 64), 0);
    }
    EXPECT_EQ(::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size), 0);
    port_ = ntohs(address.sin_port);
  }
  // A copy would close the same socket twice.
  OwnPort(const OwnPort&) = delete;
  ~OwnPort() { ::close(socket_); }

  int port() const { return port_; }

  /// What each connection that came has sent so far, in the order in which they came.
  std::vector<std::string> sent() {
    std::vector<std::string> connections;
    // The listening socket does not block, so the loop ends when no connection is waiting instead
    // of hanging.
    for (int connection = 0; (connection = ::accept4(socket_, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;) {
      char bytes[256];
      const ssize_t size = ::recv(connection, bytes, sizeof bytes, 0);
      // On a connection that has sent nothing recv gives -1 at once; that becomes a length of 0
      // and so an empty string.
      connections.emplace_back(bytes, std::max<ssize_t>(size, 0));
      ::close(connection);
    }
    return connections;
  }

private:
  // Closed on exec, so that servers started by a test do not inherit the port.
  const int socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  int port_ = 0;
};

/// Sets an environment variable for as long as it lives.
class Setting {
public:
  Setting(const char* name, const std::string& value) : name_(name) {
    // Copied, because the text that getenv points to may not survive the setenv that follows.
    if (const char* before = std::getenv(name)) before_ = before;
    ::setenv(name, value.c_str(), 1);
  }
  Setting(const Setting&) = delete;
  // Puts the old value back, and removes the variable if there was none before.
  ~Setting() { before_ ? ::setenv(name_, before_->c_str(), 1) : ::unsetenv(name_); }

private:
  // Only the pointer is kept, so the name must outlive the object, as a string literal does.
  const char* name_;
  std::optional<std::string> before_;
};

TEST(LoadNoise, SpreadsTheIdleAndTheSlowConnectionsOverEveryServer) {
  OwnPort first(OwnPort::Kind::listening), second(OwnPort::Kind::listening);
  std::atomic<int> cut = 0;
  // The end is already reached when this starts, so it returns soon; what the connections sent can
  // still be read afterwards.
  makeNoise(4, 2, {first.port(), second.port()}, 0, Clock::now(), Stop(), cut);
  const std::string slowStart = "GET /1/login HTTP/1.1\r\n";
  for (OwnPort* server : {&first, &second}) {
    // Four idle and two slow connections over two servers make two silent ones and one slow one
    // for each. The slow one has sent no more than its first line.
    EXPECT_THAT(server->sent(), testing::UnorderedElementsAre("", "", slowStart));
  }
}

TEST_F(LoadServer, ProbesEachServer) {
  Latencies latencies;
  const OwnPort dead;
  // The end is already now, and still each port is probed once: the live one gives a time, the
  // dead one a single failure.
  probe({port_, dead.port()}, loopbackAddress(0), Clock::now(), Stop(), latencies);
  std::ostringstream printed;
  latencies.report(1, printed);
  const auto figures = figuresIn(printed.str());
  EXPECT_NE(figures.at("load_plain_ms_p50"), "nan");
  EXPECT_EQ(figures.at("load_failed_requests"), "1");
}

TEST_F(LoadServer, TimesAnsweredCallsAndCountsRefusedOrUnansweredOnesAsFailuresAlone) {
  Latencies latencies;
  Link link(port_, loopbackAddress(0));
  // The parsed answer comes back, so a call that worked can be told by its content; the failed
  // ones below give an empty value.
  EXPECT_EQ(timed(&latencies, "plain", link, "GET", "/1/classes/Announcement", "", kKeys).count("results"), 1);
  // A push without a session is refused at once.
  EXPECT_THAT(timed(&latencies, "push", link, "PUT", "/1/users/nobody", R"({"coin":1})", kKeys + kJson), IsEmpty());
  const OwnPort dead;
  Link nowhere(dead.port(), loopbackAddress(0));
  EXPECT_THAT(timed(&latencies, "helpers", nowhere, "POST", "/1/functions/getHelpers", "{}", kKeys), IsEmpty());

  std::ostringstream printed;
  latencies.report(1, printed);
  const auto figures = figuresIn(printed.str());
  // The plain call is left out of the rate and the other two failed, so the rate is 0 although a
  // call was answered.
  EXPECT_THAT(figures, IsSupersetOf({Pair("load_push_ms_p50", "nan"), Pair("load_helpers_ms_p99", "nan"),
                                     Pair("load_requests_per_s", "0"), Pair("load_failed_requests", "2")}));
  EXPECT_NE(figures.at("load_plain_ms_p50"), "nan");
}

TEST_F(LoadServer, MakesPlayersWhoSignInAndCountsOnlyTheAccountsMade) {
  // Of 12 accounts every third becomes a player: numbers 0, 3, 6 and 9.
  const Accounts accounts = makeAccounts({port_}, 12, 4, Stop());
  EXPECT_EQ(accounts.made, 12);
  ASSERT_EQ(accounts.players.size(), 4U);
  // Among the linked accounts, as many before each player as after.
  std::vector<std::string> names;
  for (const Player& player : accounts.players) names.push_back(player.name);
  EXPECT_EQ(names, (std::vector<std::string>{"load0000000", "load0000003", "load0000006", "load0000009"}));
  for (const Player& player : accounts.players) {
    EXPECT_THAT((std::vector{player.id, player.session, player.identity, player.token}), Each(Not(IsEmpty())));
    Link link(port_, loopbackAddress(0));
    // Without latencies the call is made but not timed. Signing in by name and password must lead
    // to the same account that was noted for the player.
    const Json record = timed(nullptr, "", link, "GET",
                              "/1/login?username=" + player.name + "&password=" + escaped(player.password), "", kKeys);
    EXPECT_EQ(record.value("objectId", ""), player.id);
  }

  const OwnPort dead;
  // Nothing could be made on a dead port, so the count is 0 and not the 5 asked for.
  EXPECT_EQ(makeAccounts({dead.port()}, 5, 2, Stop()).made, 0);
}

TEST(LoadServers, StopsThoseThatStartedWhenAnotherCannotStart) {
  const TempFolder folder;
  // A server that starts once, and says why not after.
  const auto program = folder.path() / "server";
  // mkdir succeeds for only one caller, which makes the folder a mark that a server has started.
  // The shell notes its process number and then becomes sleep through exec, so the number still
  // names the running process. The stream is a temporary, closed at the end of the statement, so
  // the script is complete before it is run.
  std::ofstream(program) << "#!/bin/sh\n"
                            "if mkdir '"
                         << (folder.path() / "started").string()
                         << "'; then\n"
                            "  echo $$ > '"
                         << (folder.path() / "pid").string()
                         << "'\n"
                            "  echo 'listening on http://127.0.0.1:1'\n"
                            "  exec sleep 1000\n"
                            "fi\n"
                            "echo 'the port is taken'\n";
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);

  EXPECT_THROW(Servers(program, 2, "", folder.path()), std::runtime_error);
  pid_t first = 0;
  std::ifstream(folder.path() / "pid") >> first;
  // Stops here if no number was read: kill with 0 would reach the test's whole process group.
  ASSERT_GT(first, 0);
  // Signal 0 only asks whether the process exists. One that was killed but not waited for still
  // exists, so the first server has to be reaped as well.
  const bool running = ::kill(first, 0) == 0;
  // Keeps a failing test from leaving the sleep behind.
  if (running) ::kill(first, SIGKILL);
  EXPECT_FALSE(running) << "the first server was left running";
}

TEST(LoadServers, AddUpTheCollisionsThatTheirLogsCountOnceStopped) {
  const TempFolder folder;
  // A server that logs a count now and then, and its last on its stop.
  const auto program = folder.path() / "server";
  // The sleep runs in the background because a shell handles a trapped signal only after its
  // foreground command ends, whereas wait is interrupted at once. The trap ends the sleep too, so
  // it does not outlive the script.
  std::ofstream(program) << "#!/bin/sh\n"
                            "said() { echo \"tamberlo-backend: transactions that collided with another server's and ran"
                            " again: $1\" >&2; }\n"
                            "trap 'said \"2 since the last report, 5 since the start\"; kill $!; exit 0' TERM\n"
                            "said \"3 in the last minute, 3 since the start\"\n"
                            "echo 'listening on http://127.0.0.1:1'\n"
                            "sleep 1000 & wait\n";
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);

  Servers servers(program, 2, "", folder.path());
  // The last count is written only on the stop, so the sum has to be asked for afterwards.
  servers.stop();
  // Each server ends on 5 since the start, so two make 10. Adding both of the totals that a server
  // logs, 3 and 5, would give 16.
  EXPECT_EQ(servers.collisions(), 10);
}

TEST(LoadServers, RunEachOnCoresOfItsOwnWhenPinned) {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  // The third core is the one left over for everything else.
  if (cores < 3) GTEST_SKIP() << "two servers with a core each need three cores";
  const TempFolder folder;
  // A server that tells the cores it may run on.
  const auto program = folder.path() / "server";
  // The process number in the file name keeps the two servers from overwriting each other's
  // answer.
  std::ofstream(program) << "#!/bin/sh\n"
                            "grep Cpus_allowed_list /proc/self/status > \"$(dirname \"$0\")/cores$$\"\n"
                            "echo 'listening on http://127.0.0.1:1'\n"
                            "exec sleep 1000\n";
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  Servers servers(program, 2, "", folder.path(), ownCores(2, 1, cores));
  servers.stop();

  std::vector<std::string> told;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    if (!entry.path().filename().string().starts_with("cores")) continue;
    std::string line;
    std::getline(std::ifstream(entry.path()), line);
    // Keeps what follows the colon, with the tab that the system puts there; the expected values
    // carry that tab too.
    told.push_back(line.substr(line.find(':') + 1));
  }
  // The servers get the last cores, 7 and 6 on a machine with eight, in whatever order the folder
  // lists them.
  EXPECT_THAT(told, testing::UnorderedElementsAre(fmt::format("\t{}", cores - 1), fmt::format("\t{}", cores - 2)));
  // Four servers with two cores each would take all eight and leave none over, which is refused.
  EXPECT_THROW(ownCores(4, 2, 8), std::invalid_argument);
}

TEST(LoadRun, RemovesItsFolderWhenTheRunFails) {
  const TempFolder temporary;
  // Points temporary files at an empty folder, so anything the run leaves behind is found. It is
  // declared after the folder and so restored before the folder goes.
  const Setting inIt("TMPDIR", temporary.path().string());
  // The database cannot be reached at this address, so the run fails while it is starting up.
  Settings settings{.database = "postgresql://127.0.0.1:1/nowhere", .accounts = 1, .clients = 1, .seconds = 1};
  EXPECT_THROW(run(settings, std::cout), std::runtime_error);
  EXPECT_TRUE(std::filesystem::is_empty(temporary.path()));
}

TEST(LoadRun, PlaysEveryCallOfTheMixWithoutAFailureAndPrintsEachFigure) {
  Settings settings{.accounts = 24, .clients = 10, .seconds = 1, .idle = 3, .slow = 2};
  // Short pauses let ten clients get through every kind of call within the single second; a kind
  // that was never answered would print nan and fail below.
  settings.pauses = {std::chrono::milliseconds(1), std::chrono::milliseconds(5)};
  std::ostringstream printed;
  run(settings, printed);

  const auto figures = figuresIn(printed.str());
  std::vector<std::string> names = {"load_database",           "load_servers",
                                    "load_pause_ms",           "load_cores_each",
                                    "load_accounts",           "load_accounts_made_s",
                                    "load_server_rss_made_mb", "load_requests_per_s",
                                    "load_failed_requests",    "load_slow_connections_cut",
                                    "load_server_rss_mb",      "load_server_peak_rss_mb",
                                    "load_collisions"};
  for (const char* kind : {"signin", "gamedata", "helpers", "push", "scores", "leaderboard", "requests", "plain"}) {
    names.push_back(fmt::format("load_{}_ms_p50", kind));
    names.push_back(fmt::format("load_{}_ms_p99", kind));
  }
  for (const std::string& name : names) {
    // Ends the test on a missing name, since at would throw for it.
    ASSERT_TRUE(figures.contains(name)) << name;
    if (name != "load_database") {
      EXPECT_NE(figures.at(name), "nan") << name;
    }
  }
  // The 13 names and two for each of eight kinds make 29. Equal counts mean that no figure is
  // printed that this list does not know.
  EXPECT_EQ(figures.size(), names.size());
  EXPECT_THAT(figures,
              IsSupersetOf({Pair("load_database", "sqlite"), Pair("load_servers", "1"), Pair("load_accounts", "24"),
                            Pair("load_failed_requests", "0"), Pair("load_collisions", "0")}));
}

/// The processes whose parent's parent is this one.
std::vector<pid_t> grandchildren() {
  std::vector<pid_t> found;
  // Gives 0 for a process that ended after it was listed, as its file can no longer be read.
  const auto parentOf = [](const std::string& process) {
    std::ifstream stat("/proc/" + process + "/stat");
    std::string line;
    std::getline(stat, line);
    // After the name, which may hold spaces, in brackets: the state, then the parent.
    std::istringstream after(line.substr(line.rfind(')') + 1));
    std::string state;
    pid_t parent = 0;
    after >> state >> parent;
    return parent;
  };
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    // Only the folders named by digits alone are processes.
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t parent = parentOf(name);
    // A parent of 0 means that there is none to look up, or that the process is gone.
    if (parent > 0 && parentOf(std::to_string(parent)) == ::getpid()) found.push_back(std::stoi(name));
  }
  return found;
}

TEST(LoadRun, EndsAndSaysSoWithAFailureWhenItsServerEndsDuringTheRun) {
  // Found beside the test's own program, so the working directory does not matter.
  const auto tool = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tamberlo-load";
  // The line after which the server is killed: once it has started, and once the accounts are made.
  for (const std::string killedAfter : {"load_cores_each", "load_server_rss_made_mb"}) {
    SCOPED_TRACE(killedAfter);
    // Long enough that a run which went on to its end would be noticed.
    const std::string command =
        "exec " + tool.string() + " --accounts 40 --clients 20 --seconds 60 --pause 5 --idle 4 --slow 2 2>&1";
    // popen starts a shell, which exec replaces with the tool. That makes the tool a child of this
    // process and its server a grandchild, as grandchildren expects. Errors go into the same pipe,
    // so the message checked below is read too.
    FILE* output = ::popen(command.c_str(), "r");
    ASSERT_NE(output, nullptr);
    std::string printed;
    int killed = 0;
    char line[4096];
    // Reads until the tool closes its output, also after the kill, so that the tool cannot block
    // on a full pipe.
    while (std::fgets(line, sizeof line, output)) {
      printed += line;
      // The space makes the whole name match, not just the beginning of a longer one.
      if (std::string_view(line).starts_with(killedAfter + " ")) {
        for (const pid_t server : grandchildren()) killed += ::kill(server, SIGKILL) == 0;
      }
    }
    const int status = ::pclose(output);
    // Exactly one server was found and killed; 0 would mean that the line never came or that no
    // server was running then.
    EXPECT_EQ(killed, 1);
    // The tool has to end by itself with a failure code; being ended by a signal does not count.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << status;
    EXPECT_THAT(printed, testing::ContainsRegex("tamberlo-load: the server on port [0-9]+ was killed by signal 9 "
                                                "during the run; the run was stopped"));
    // A run that was cut short must not report a rate, which could be taken for a result.
    EXPECT_THAT(printed, Not(testing::HasSubstr("load_requests_per_s")));
  }
}

}  // namespace
}  // namespace load
