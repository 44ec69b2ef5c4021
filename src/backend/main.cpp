/*
 * Reads the command line into ServerOptions, starts the server with them and keeps the main thread
 * waiting for SIGTERM or SIGINT. The wait ends every minute to log new collisions, and a stop
 * signal leads to a last report, the end of the server and a normal exit. Errors travel as
 * exceptions to main, where std::invalid_argument prints the usage and gives exit code 2, and
 * other standard exceptions give EXIT_FAILURE.
 */
#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/Collisions.h"
#include "backend/Server.h"

namespace {

// A log that cannot be written, as on a full disk, is no reason to stop.
void tell(const std::string& line) {
  std::fputs((line + "\n").c_str(), stderr);
}

constexpr const char* kUsage = R"(Usage: tamberlo-backend --port N --data DIR [OPTION]...
       tamberlo-backend --port N --database URL [OPTION]...
Serves Tamberlo's accounts, game data and social network to any number of players.

  --port N          the port to listen on; 0 takes a free one
  --data DIR        the folder that keeps the accounts; made when missing
  --database URL    keep them in PostgreSQL instead, at postgresql://USER@HOST/NAME,
                    which any number of servers may share
  --host H          the address to listen on (default 127.0.0.1, this machine only)
  --edition E       world (default) or japan
  --app-id ID       with --rest-key KEY: the keys that games must show
                    (default: the development keys that the game is built with)
  --connections N   the most connections at once (default 4096)
  --connections-per-address N
                    the most connections at once from one address (default 64);
                    behind a proxy, all come from the proxy's
  --help            show this text
)";

constexpr int kUsageError = 2;
/// How often the log tells of the transactions that collided with other servers', when there were new ones.
constexpr timespec kCollisionsTold{.tv_sec = 60};

template <class Number>
Number numberOf(const std::string& text, const char* what) {
  Number number = 0;
  // The type sets the range: as a 16-bit unsigned number, "65536" and "-1" are both errors. The
  // whole text must be a number too, so "80x" is refused because the reading ends at "x" and not
  // at the string's closing null, which may be read through end.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || *end != '\0') throw std::invalid_argument(std::string("not ") + what + ": " + text);
  return number;
}

int countOf(const std::string& text) {
  const int count = numberOf<int>(text, "a count");
  if (count < 1) throw std::invalid_argument("not a count: " + text);
  return count;
}

/// Every connection takes a file descriptor, and the default allows only about a thousand.
void allowConnections(int connections) {
  // Raises the soft limit as far as the hard one allows and never lowers it. With a soft limit of
  // 1024 and a high hard one, 4096 connections give 4160; a hard limit of 2048 would give 2048. A
  // failure is no error: the server then runs with the limit it has.
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  constexpr rlim_t kOwnFiles = 64;
  limit.rlim_cur = std::max(limit.rlim_cur, std::min(limit.rlim_max, rlim_t(connections) + kOwnFiles));
  ::setrlimit(RLIMIT_NOFILE, &limit);
}

// Takes the arguments as pairs of a name and a value, in any order. What must be present or fit
// together is checked after the loop, once all the pairs are read.
backend::ServerOptions optionsFrom(const std::vector<std::string>& arguments) {
  // In share/tamberlo beside bin once installed, else beside the program, as in a build.
  const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const auto installed = programs.parent_path() / "share/tamberlo/assets";
  const auto assets = std::filesystem::is_directory(installed) ? installed : programs / "assets";
  // The port starts at -1 to mean "not given", since 0 is a valid choice.
  backend::ServerOptions options{
      .port = -1, .contentFolder = assets / "content", .pictureFolder = assets / "images/chefs"};
  int keys = 0;
  for (std::size_t at = 0; at < arguments.size(); at += 2) {
    const std::string& name = arguments[at];
    // Called only in the branches of known names, so an unknown option at the end is reported as
    // unknown and not as lacking a value. Empty values are refused, which lets an empty folder or
    // database below mean that the option was not given.
    const auto value = [&] {
      if (at + 1 == arguments.size() || arguments[at + 1].empty()) throw std::invalid_argument(name + " needs a value");
      return arguments[at + 1];
    };
    if (name == "--port") {
      options.port = numberOf<std::uint16_t>(value(), "a port");
    } else if (name == "--data") {
      options.dataFolder = value();
    } else if (name == "--database") {
      options.database = value();
      if (!options.database.starts_with("postgresql://") && !options.database.starts_with("postgres://")) {
        throw std::invalid_argument("--database takes a postgresql:// address");
      }
    } else if (name == "--host") {
      options.host = value();
    } else if (name == "--edition") {
      options.edition = value();
    } else if (name == "--connections") {
      options.connections = countOf(value());
    } else if (name == "--connections-per-address") {
      options.connectionsPerAddress = countOf(value());
    } else if (name == "--app-id" || name == "--rest-key") {
      (name == "--app-id" ? options.appId : options.restKey) = value();
      ++keys;
    } else {
      throw std::invalid_argument("unknown option " + name);
    }
  }
  if (options.port < 0) throw std::invalid_argument("--port is required");
  if (options.dataFolder.empty() && options.database.empty()) {
    throw std::invalid_argument("--data or --database is required");
  }
  if (options.edition != "world" && options.edition != "japan") throw std::invalid_argument("unknown edition");
  if (keys == 1) throw std::invalid_argument("--app-id and --rest-key go together");
  return options;
}

void serveUntilStopped(backend::ServerOptions options) {
  // Blocked before any thread starts, so that every thread leaves these signals to the wait below.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGTERM);
  sigaddset(&stops, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);
  allowConnections(options.connections);

  // Must be read before the next line, which moves the options away.
  const bool shared = !options.database.empty();
  const backend::Server server(std::move(options));
  std::cout << "tamberlo-backend is listening on " << server.address() << std::endl;
  // Under load many may collide: the log gives their count once a minute rather than a line each.
  std::uint64_t told = 0;
  // A time-out gives -1 and runs the body; a stop signal gives its positive number and ends the
  // loop. A signal that arrives while the server is still starting stays pending, so the first
  // wait returns at once.
  while (sigtimedwait(&stops, nullptr, &kCollisionsTold) < 0) {
    const std::uint64_t collisions = server.collisions();
    if (collisions == told) continue;
    // With 5 told before and 8 counted now, this reports 3 new ones and 8 in all.
    tell(backend::collisionsLine(collisions - told, "in the last minute", collisions));
    told = collisions;
  }
  // With a database the last report is made even when nothing new has collided. It comes before
  // the return, as the server is destroyed there.
  if (shared) {
    const std::uint64_t collisions = server.collisions();
    tell(backend::collisionsLine(collisions - told, "since the last report", collisions));
  }
}

}  // namespace

int main(int count, char** values) {
  const std::vector<std::string> arguments(values + 1, values + count);
  // Looked for ahead of all checks, so "--help" works beside missing or wrong options too.
  if (std::ranges::count(arguments, "--help") > 0) {
    std::cout << kUsage;
    return EXIT_SUCCESS;
  }
  try {
    serveUntilStopped(optionsFrom(arguments));
    return EXIT_SUCCESS;
  } catch (const std::invalid_argument& error) {
    std::cerr << "tamberlo-backend: " << error.what() << "\n\n" << kUsage;
    return kUsageError;
  } catch (const std::exception& error) {
    std::cerr << "tamberlo-backend: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
