#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "game/config/LevelDesign.h"
#include "game/db/DbManager.h"
#include "game/db/Journal.h"
#include "game/online/FacebookHelper.h"
#include "game/online/ParseHelper.h"
#include "soak/Deeds.h"
#include "soak/KillAtWrite.h"
#include "soak/Kinds.h"
#include "sqlite/Database.h"
#include "support/OnlinePlayer.h"
#include "support/game/GameRig.h"

namespace soak {
namespace {

using device::Fate;
using namespace game;

constexpr int kKills = 200, kShortKills = 6;
/// A player lives up to this many writes of SQLite's before the kill, which is some 0.4 s of its play.
constexpr int kMostWrites = 3000;
/// Even a life that stops writing ends by then, in the machine's time, and fails the run.
constexpr unsigned kLongestLifeSeconds = 60;
constexpr engine::Millis kLongestWaitAndAnswer = 15s;
/// The game's time that a start may take to stand at the hub behind its doors.
constexpr engine::Millis kLongestStart = 60s;
/// A backend that is well takes each push at once.
constexpr int kMostPushes = 3;
/// The books' entries for the rewards, which hold no amount of the player's.
constexpr char kInviteRewardEntry[] = "(the invite reward is due)";
constexpr char kLinkRewardEntry[] = "(the link reward is due)";
constexpr char kFirstIngredientsEntry[] = "(the first ingredients are due)";
/// What a new player is given on the hub.
constexpr const char* kFirstIngredients[] = {"ingredient_12", "ingredient_16"};

/// A copy of this process that runs a body of work and never comes back from it. It is killed when this is gone.
class Process {
public:
  explicit Process(const std::function<void()>& body) : pid_(::fork()) {
    require(pid_ >= 0, "Cannot start a process.");
    if (pid_ > 0) return;
    try {
      body();
    } catch (const std::exception& error) {
      std::cerr << error.what() << std::endl;
    }
    std::_Exit(1);
  }
  Process(const Process&) = delete;
  ~Process() {
    if (pid_ > 0) kill();
  }

  /// Kills it with SIGKILL. Empty when it was still running; otherwise how it had ended before.
  std::string kill() {
    ::kill(pid_, SIGKILL);
    return wait();
  }

  /// Waits for its end. Empty when SIGKILL ended it; otherwise how it ended.
  std::string wait() {
    int status = 0;
    ::waitpid(std::exchange(pid_, 0), &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return {};
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) return "was still alive after its longest life";
    return WIFSIGNALED(status) ? "died of signal " + std::to_string(WTERMSIG(status))
                               : "ended with status " + std::to_string(WEXITSTATUS(status));
  }

private:
  pid_t pid_;
};

/// Starts the backend in a process of its own, which no kill touches, and gives its address.
std::string startServer(std::uint64_t seed, std::optional<Process>& process) {
  int ends[2];
  require(::pipe(ends) == 0, "Cannot make a pipe.");
  process.emplace([&] {
    const backend::Server server({.passwordCost = backend::kLowestPasswordCost, .seed = seed});
    const std::string address = server.address();
    require(::write(ends[1], address.data(), address.size()) == static_cast<ssize_t>(address.size()), "No pipe.");
    ::close(ends[1]);
    for (;;) ::pause();
  });
  ::close(ends[1]);
  std::string address(64, '\0');
  const ssize_t size = ::read(ends[0], address.data(), address.size());
  ::close(ends[0]);
  require(size > 0, "The server did not start.");
  address.resize(size);
  return address;
}

/// The books in a table of the saved game, changed in the same transaction as each deed, so that they outlive a kill
/// exactly as far as the deed does.
struct Entry {
  std::string name;
  double amount;

  static Entry fromRow(const sqlite::Row& row) { return {row.get<std::string>("name"), row.get<double>("amount")}; }
};

void saveBooks(DbManager& db, const Books& books) {
  const Transaction transaction(db);
  db.run("CREATE TABLE IF NOT EXISTS soakBooks (name TEXT PRIMARY KEY, amount REAL)");
  db.run("DELETE FROM soakBooks");
  for (const auto& [name, amount] : books.due.amounts) db.run("INSERT INTO soakBooks VALUES (?, ?)", name, amount);
  db.run("INSERT INTO soakBooks VALUES (?, ?)", kInviteRewardEntry, books.hasInviteReward ? 1 : 0);
  db.run("INSERT INTO soakBooks VALUES (?, ?)", kLinkRewardEntry, books.hasLinkReward ? 1 : 0);
  db.run("INSERT INTO soakBooks VALUES (?, ?)", kFirstIngredientsEntry, books.hasFirstIngredients ? 1 : 0);
}

Books readBooks(DbManager& db) {
  Books books;
  for (const auto& [name, amount] : db.all<Entry>("SELECT * FROM soakBooks")) {
    if (name == kInviteRewardEntry) {
      books.hasInviteReward = amount != 0;
    } else if (name == kLinkRewardEntry) {
      books.hasLinkReward = amount != 0;
    } else if (name == kFirstIngredientsEntry) {
      books.hasFirstIngredients = amount != 0;
    } else {
      books.due.amounts[name] = amount;
    }
  }
  require(!books.due.amounts.empty(), "The books are gone.");
  return books;
}

/// The game pays for a link in the transaction that fills the identity's file, which it then makes the current one.
/// The books hear of it after the step, or after the kill that comes first.
void enterLinkReward(const std::filesystem::path& documents, DbManager& db, Books& books) {
  if (books.hasLinkReward || !AccountFiles(documents).currentDbName().starts_with("fb")) return;
  books.hasLinkReward = true;
  books.due.amounts[nameOf(&UserRecord::diamond)] += LevelDesign().facebookLoginReward;
  saveBooks(db, books);
}

/// One player's game, killed again and again while it plays, buys, pushes its journal, syncs and links its account,
/// each time just before a write drawn from the seed, so that a seed repeats its kills. After each kill the files must
/// be sound, the whole game must start and reach the hub, and what it holds must be what the player is due; now and
/// then, and in the end, the backend must agree.
class Kills {
public:
  explicit Kills(std::uint64_t seed)
      : random_(seed),
        address_(startServer(seed, server_)),
        game_({.seed = seed, .serverAddress = address_}),
        player_(address_, game_.phone) {
    player_.phone.alerts.alwaysAnswer(0);
    player_.phone.socialSheets.names.alwaysAnswer("Kill Soak");
    player_.phone.http.fateOf = [this](const auto&) { return isWell_ ? Fate() : drawFate(); };
  }

  /// A failure also tells how many steps each life took.
  void run(int kills, std::ostream& report) {
    try {
      runKills(kills, report);
    } catch (const std::exception& error) {
      std::string lives;
      for (const long steps : lives_) lives += " " + std::to_string(steps);
      throw std::runtime_error(std::string(error.what()) + "\nThe steps of each life:" + lives);
    }
  }

private:
  void runKills(int kills, std::ostream& report) {
    finishFirstRun();
    saveBooks(player_.db(), Books{.due = Progress::onDevice(player_.db())});
    for (int kill = 1; kill <= kills; ++kill) {
      const std::string when = "After kill " + std::to_string(kill);
      killAPlayer(when);
      checkFiles(when);
      // The game starts, and holds what the player is due.
      player_.relaunch();
      Books books = readBooks(player_.db());
      enterLinkReward(player_.phone.folders.documents, player_.db(), books);
      Progress::onDevice(player_.db()).requireToBe(books.due, when + ", the device");
      startTheGame(when);
      if (random_.between(1, 4) == 1) recoverAndCompare(when);
    }
    recoverAndCompare("In the end");
    report << kills << " kills, each followed by a start of the game, " << recoveries_
           << " comparisons with the backend";
  }

  /// Now and then an answer comes late, so that a kill can fall between the server's deed and the device's.
  Fate drawFate() {
    if (random_.between(1, 4) > 1) return {};
    return Fate::delayed(1ms * random_.between(50, 3000));
  }

  void finishFirstRun() {
    isWell_ = true;
    while (player_.db().dbSettings.isFirstTimeRun) {
      player_.sync();
      player_.wait(kLongestWaitAndAnswer);
    }
  }

  void killAPlayer(const std::string& when) {
    const std::uint64_t seed = random_.next();
    const int writes = random_.between(1, kMostWrites);
    // No open file crosses into the other process.
    player_.run.reset();
    *steps_ = 0;
    int keyring[2];
    require(::pipe(keyring) == 0, "Cannot make a pipe.");
    Process player([&] {
      ::close(keyring[0]);
      liveUntilKilled(seed, writes, keyring[1]);
    });
    ::close(keyring[1]);
    const std::string end = player.wait();
    keepSecrets(keyring[0]);
    lives_.push_back(*steps_);
    require(end.empty(), when + ": the player " + end + ", before its write " + std::to_string(writes) + ".");
  }

  /// The other process: a launch, and then play until the kill.
  [[noreturn]] void liveUntilKilled(std::uint64_t seed, int writes, int keyring) {
    ::alarm(kLongestLifeSeconds);
    killAtWrite(writes);
    // The phone's keyring lives outside the game, and keeps what the game stored in it before the kill.
    player_.phone.credentials.stored = [keyring](const std::string& name, const std::string& secret) {
      const std::string entry = name + '\0' + secret + '\n';
      require(::write(keyring, entry.data(), entry.size()) == static_cast<ssize_t>(entry.size()), "No keyring.");
    };
    random_.reseed(seed);
    // A real device never draws the same request ids twice.
    player_.phone.secureRandom.reseed(seed);
    isWell_ = false;
    player_.phone.http.abandonAll();
    player_.run.emplace(player_);
    Books books = readBooks(player_.db());
    if (random_.between(1, 4) > 1) player_.sync();
    for (;;) {
      takeStep(books);
      enterLinkReward(player_.phone.folders.documents, player_.db(), books);
      ++*steps_;
    }
  }

  /// Takes what the life that ended stored in the keyring.
  void keepSecrets(int keyring) {
    std::string entries;
    char buffer[4096];
    for (ssize_t size = 0; (size = ::read(keyring, buffer, sizeof buffer)) > 0;) entries.append(buffer, size);
    ::close(keyring);
    std::istringstream stream(entries);
    for (std::string name, secret; std::getline(stream, name, '\0') && std::getline(stream, secret);) {
      player_.phone.credentials.secrets[name] = secret;
    }
  }

  void takeStep(Books& books) {
    const int roll = random_.between(1, 100);
    auto& run = *player_.run;
    if (roll <= 50) {
      const Transaction transaction(player_.db());
      Deeds(player_.db(), player_.online(), books, random_).doAny(run.loginUser ? &*run.loginUser : nullptr);
      return saveBooks(player_.db(), books);
    }
    if (roll <= 65) return player_.online().pusher.pushChanges();
    if (roll <= 72) return run.facebook.loginToParse(false, run.scope, [](const auto&) {});
    if (roll <= 80) {
      return run.online.sync.synchronize(run.online.defaultLogin(), run.scope, [&run](const auto& user) {
        if (user) run.loginUser = user;
      });
    }
    player_.wait(50ms * random_.between(1, 40));
  }

  /// The whole game, with its screens, starts on what the kill left and signs in, and reaches the hub behind the
  /// loading doors, where the player first sees it; it still holds what the player is due. Then the player closes it.
  void startTheGame(const std::string& when) {
    player_.run.reset();
    game_.launch();
    try {
      game_.waitFor(scene::mainMenuController, kLongestStart);
    } catch (const std::exception& error) {
      require(false, when + ", the game did not reach the hub. " + error.what());
    }
    // The network is well, and the keyring holds what the game stored in it.
    require(game_.state().loginUser.has_value(), when + ", the game did not sign in.");
    Books books = readBooks(game_.db());
    enterLinkReward(game_.phone.folders.documents, game_.db(), books);
    enterFirstIngredients(books);
    Progress::onDevice(game_.db()).requireToBe(books.due, when + ", the game at the hub");
    game_.quit();
    player_.relaunch();
  }

  /// A player who has never claimed a daily reward, on the hub or elsewhere, is given the first ingredients once, when
  /// the hub is built after a sign-in, as it was just now.
  void enterFirstIngredients(Books& books) {
    if (books.hasFirstIngredients) return;
    if (game_.db().first<int>("SELECT COUNT(*) FROM dailyRewardTable WHERE claimTime > 0 OR claimed") != 0) return;
    books.hasFirstIngredients = true;
    for (const char* ingredient : kFirstIngredients) books.due.amounts[ingredient] += LevelDesign().gachaIngQuantity;
    saveBooks(game_.db(), books);
  }

  void checkFiles(const std::string& when) {
    for (const auto& entry : std::filesystem::directory_iterator(player_.phone.folders.documents)) {
      if (entry.path().extension() != ".db") continue;
      sqlite::Database file(entry.path());
      std::string verdict;
      file.run({"PRAGMA integrity_check"}, [&](const sqlite::Row& row) { verdict += row.as<std::string>(); });
      require(verdict == "ok", when + ", " + entry.path().filename().string() + " is damaged: " + verdict);
    }
  }

  void recoverAndCompare(const std::string& when) {
    ++recoveries_;
    isWell_ = true;
    Books books = readBooks(player_.db());
    player_.wait(kLongestWaitAndAnswer);
    // Experience and pal points alone would wait in the journal.
    int pushes = 0;
    while (!getAllOperations(player_.db()).isWorthSending()) {
      const Transaction transaction(player_.db());
      Deeds(player_.db(), player_.online(), books, random_).earnCoins();
      saveBooks(player_.db(), books);
    }
    require(player_.sync(), when + ": the sync did not end.");
    // What is left after the sync, such as experience alone, waits for the next push that is worth sending.
    while (!journalOf(player_.db()).empty() && ++pushes <= kMostPushes) {
      const Transaction transaction(player_.db());
      Deeds(player_.db(), player_.online(), books, random_).earnCoins();
      saveBooks(player_.db(), books);
      player_.online().pusher.pushChanges();
      player_.phone.settle();
    }

    const auto scores = player_.resultOf<std::vector<HighScore>>(
        [&](const auto& owner, auto onResult) { player_.online().community.getHighScores(owner, onResult); });
    Progress::onDevice(player_.db()).requireToBe(books.due, when + ", the device after a sync");
    Progress::onBackend(player_.record(), scores.value().response.value())
        .requireToBe(books.due, when + ", the backend");
    std::string rows;
    for (const auto& row : journalOf(player_.db())) rows += "\n  " + row;
    require(rows.empty(), when + ": the journal still holds rows:" + rows);
  }

  engine::Random random_;
  std::optional<Process> server_;
  const std::string address_;
  /// The whole game, on the player's phone.
  GameRig game_;
  OnlinePlayer player_;
  bool isWell_ = true;
  int recoveries_ = 0;
  /// The steps of the life under way, counted where both processes see them.
  long* steps_ =
      static_cast<long*>(::mmap(nullptr, sizeof(long), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  std::vector<long> lives_;
};

}  // namespace

void soakKills(const Run& run) {
  Kills(run.seed).run(run.isShort ? kShortKills : kKills, run.report);
}

}  // namespace soak
