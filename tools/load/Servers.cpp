#include "load/Servers.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <utility>

#include "backend/Collisions.h"

namespace load {
namespace {

constexpr double kKbPerMb = 1024;

/// Starts the program with its standard output on a pipe, and its log in a file, and reads the port from its
/// greeting.
std::pair<pid_t, int> start(const std::vector<std::string>& arguments, const std::filesystem::path& log,
                            const cpu_set_t* cores) {
  int ends[2];
  if (::pipe(ends) != 0) throw std::runtime_error("no pipe");
  const int logFile = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (logFile < 0) throw std::runtime_error("cannot write " + log.string());
  const pid_t process = ::fork();
  if (process == 0) {
    ::dup2(ends[1], STDOUT_FILENO);
    ::dup2(logFile, STDERR_FILENO);
    ::close(ends[0]);
    ::close(ends[1]);
    if (cores && ::sched_setaffinity(0, sizeof *cores, cores) != 0) ::_exit(126);
    // The program takes its words as C does, writable.
    std::vector<std::string> words(arguments.begin(), arguments.end());
    std::vector<char*> values;
    for (std::string& word : words) values.push_back(word.data());
    values.push_back(nullptr);
    ::execv(values[0], values.data());
    ::_exit(127);
  }
  ::close(ends[1]);
  ::close(logFile);
  std::string greeting;
  char letter = 0;
  while (::read(ends[0], &letter, 1) == 1 && letter != '\n') greeting += letter;
  ::close(ends[0]);
  const auto colon = greeting.rfind(':');
  if (colon == std::string::npos) {
    ::kill(process, SIGTERM);
    ::waitpid(process, nullptr, 0);
    throw std::runtime_error(arguments[0] + " did not start: " + greeting);
  }
  return {process, std::stoi(greeting.substr(colon + 1))};
}

}  // namespace

std::filesystem::path backendProgram() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tamberlo-backend";
}

std::vector<cpu_set_t> ownCores(int servers, int each, int cores) {
  if (servers * each >= cores) {
    throw std::invalid_argument(fmt::format(
        "{} servers with {} cores each leave none of this machine's {} for the players", servers, each, cores));
  }
  std::vector<cpu_set_t> own(servers);
  for (int server = 0; server < servers; ++server) {
    CPU_ZERO(&own[server]);
    for (int core = 0; core < each; ++core) CPU_SET(cores - 1 - server * each - core, &own[server]);
  }
  return own;
}

void keepOff(const std::vector<cpu_set_t>& cores) {
  cpu_set_t mine;
  if (::sched_getaffinity(0, sizeof mine, &mine) != 0) throw std::runtime_error("cannot tell this tool's cores");
  for (const cpu_set_t& theirs : cores) {
    for (int core = 0; core < CPU_SETSIZE; ++core) {
      if (CPU_ISSET(core, &theirs)) CPU_CLR(core, &mine);
    }
  }
  if (CPU_COUNT(&mine) == 0 || ::sched_setaffinity(0, sizeof mine, &mine) != 0) {
    throw std::invalid_argument("the servers' own cores leave this tool none to run on");
  }
}

Servers::Servers(const std::filesystem::path& program, int count, const std::string& database,
                 const std::filesystem::path& folder, const std::vector<cpu_set_t>& pinned) {
  for (int index = 0; index < count; ++index) {
    const std::string name = "server" + std::to_string(index);
    std::vector<std::string> arguments = {program.string(), "--port", "0", "--data", (folder / name).string()};
    if (!database.empty()) arguments.insert(arguments.end(), {"--database", database});
    try {
      logs_.push_back(folder / (name + ".log"));
      const auto [process, port] =
          start(arguments, logs_.back(), pinned.empty() ? nullptr : &pinned.at(static_cast<std::size_t>(index)));
      processes_.push_back(process);
      ports_.push_back(port);
    } catch (...) {
      stop();
      throw;
    }
  }
}

Servers::~Servers() {
  stop();
}

std::optional<std::string> Servers::ended() {
  const std::scoped_lock lock(endedMutex_);
  for (std::size_t index = 0; index < processes_.size(); ++index) {
    int status = 0;
    if (std::ranges::count(ended_, processes_[index]) > 0 || ::waitpid(processes_[index], &status, WNOHANG) <= 0) {
      continue;
    }
    ended_.push_back(processes_[index]);
    const std::string how = WIFSIGNALED(status) ? fmt::format("was killed by signal {}", WTERMSIG(status))
                                                : fmt::format("ended with status {}", WEXITSTATUS(status));
    return fmt::format("the server on port {} {} during the run", ports_[index], how);
  }
  return std::nullopt;
}

void Servers::stop() {
  const std::scoped_lock lock(endedMutex_);
  for (const pid_t process : processes_) {
    if (std::ranges::count(ended_, process) == 0) ::kill(process, SIGTERM);
  }
  for (const pid_t process : processes_) {
    if (std::ranges::count(ended_, process) == 0) ::waitpid(process, nullptr, 0);
  }
  processes_.clear();
  // What the servers logged, for whoever runs them; the last count of each is the whole of its.
  for (const auto& log : std::exchange(logs_, {})) {
    std::ifstream lines(log);
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
      std::cerr << line << '\n';
      if (const auto total = backend::collisionsSinceStart(line)) count = static_cast<int>(*total);
    }
    collisions_ += count;
  }
}

double Servers::residentMb() const {
  return sumOf("VmRSS:");
}

double Servers::peakResidentMb() const {
  return sumOf("VmHWM:");
}

double Servers::sumOf(const std::string& field) const {
  double kilobytes = 0;
  for (const pid_t process : processes_) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string name; status >> name;) {
      if (name == field) {
        double value = 0;
        status >> value;
        kilobytes += value;
      }
    }
  }
  return kilobytes / kKbPerMb;
}

}  // namespace load
