/*
 * Connects the game to the Linux desktop. Links start a child process, while the clipboard and the
 * screen saver are reached directly through SDL. Notifications and the keyring can block, so they
 * run as jobs on a worker. Answers return through a mailbox that update empties, so callbacks run
 * on the thread that calls update, and nothing is answered unless it is called regularly.
 */
#include "device/desktop/LinuxSession.h"

#include <SDL.h>
#include <fcntl.h>
#include <libnotify/notify.h>
#include <libsecret/secret.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "device/Mailbox.h"
#include "device/desktop/Worker.h"

namespace device {
namespace {

constexpr char kAppName[] = "Tamberlo";
constexpr char kNameAttribute[] = "name";
// Secrets are found by this schema and the name attribute, so changing either hides those already
// stored.
constexpr SecretSchema kSchema{
    "tamberlo.Credential", SECRET_SCHEMA_NONE, {{kNameAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

template <class Object>
using Owned = std::unique_ptr<Object, void (*)(gpointer)>;

/// Starts xdg-open without a shell, and cut loose from the game: a browser keeps neither its terminal nor its ports.
std::optional<pid_t> startOpener(std::string url) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
  }
  // Closes everything from descriptor 3 upwards in the child, also what a library opened without
  // close-on-exec.
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // In a session of its own the browser does not get the Ctrl+C that ends the game in a terminal.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

  // The argument list wants writable characters, hence this array and the url taken by value.
  char program[] = "xdg-open";
  char* arguments[] = {program, url.data(), nullptr};
  pid_t process = 0;
  const int error = posix_spawnp(&process, program, &files, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  // Zero only says that the program was started; whether it could open the link shows in its exit
  // status, which reap reads.
  return error == 0 ? std::optional(process) : std::nullopt;
}

void showNotification(const std::string& text) {
  if (!notify_is_initted() && !notify_init(kAppName)) return;
  // The notification service may read the body as markup, so an ampersand or angle bracket must be
  // escaped to appear as itself.
  const Owned<gchar> body(g_markup_escape_text(text.c_str(), -1), g_free);
  const Owned<NotifyNotification> note(notify_notification_new(kAppName, body.get(), "tamberlo"), g_object_unref);
  notify_notification_set_hint(note.get(), "suppress-sound", g_variant_new_boolean(true));
  notify_notification_show(note.get(), nullptr);
}

class LinuxSession : public Session {
public:
  /// The keyring may be waiting for the player to unlock it.
  ~LinuxSession() override { g_cancellable_cancel(ending_.get()); }

  void update() override {
    // Runs before the delivery, so a failure found here is heard in the same call.
    std::erase_if(openers_, [this](const Opener& opener) { return reap(opener); });
    answers_.deliver();
  }

  void open(const std::string& url, std::function<void()> onFailure) override {
    if (const auto process = startOpener(url)) {
      openers_.push_back({*process, std::move(onFailure)});
    } else {
      // Posted, not called, so that onFailure never runs inside open, whichever way the opening
      // fails.
      answers_.post(std::move(onFailure));
    }
  }

  bool copyToClipboard(const std::string& text) override { return SDL_SetClipboardText(text.c_str()) == 0; }

  void notify(const std::string& text) override {
    worker_.post([text] { showNotification(text); });
  }

  void allowScreenSaver(bool allowed) override { allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver(); }

  void lookUpSecret(const std::string& name, std::function<void(std::optional<std::string>)> onAnswer) override {
    worker_.post([this, name, onAnswer = std::move(onAnswer)]() mutable {
      // Null stands for a missing secret as well as for a failed or cancelled lookup, and the
      // caller gets no value in each case. The text has its own function to free it, which also
      // wipes the memory.
      const std::unique_ptr<gchar, void (*)(gchar*)> secret(
          secret_password_lookup_sync(&kSchema, ending_.get(), nullptr, kNameAttribute, name.c_str(), nullptr),
          secret_password_free);
      answers_.post(
          std::bind_front(std::move(onAnswer), secret ? std::optional<std::string>(secret.get()) : std::nullopt));
    });
  }

  void storeSecret(const std::string& name, const std::string& secret, std::function<void(bool)> onAnswer) override {
    worker_.post([this, name, secret, onAnswer = std::move(onAnswer)]() mutable {
      const std::string label = kAppName + (" (" + name + ")");
      // The label is only what a keyring program displays. A secret already stored under the same
      // name is replaced.
      const bool stored = secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                                                     ending_.get(), nullptr, kNameAttribute, name.c_str(), nullptr);
      answers_.post(std::bind_front(std::move(onAnswer), stored));
    });
  }

private:
  struct Opener {
    pid_t process;
    std::function<void()> onFailure;
  };

  /// False while it still runs, which can be for as long as the browser that it started.
  bool reap(const Opener& opener) {
    int status = 0;
    // Zero means that the child still runs. Once it has ended, this call also removes its entry
    // from the process table.
    if (waitpid(opener.process, &status, WNOHANG) == 0) return false;
    // The raw status is zero only after a normal exit with code 0. Exit code 3 gives 768, and
    // death by a signal is not zero either.
    if (status != 0) answers_.post(opener.onFailure);
    return true;
  }

  std::vector<Opener> openers_;
  Mailbox answers_;
  Owned<GCancellable> ending_{g_cancellable_new(), g_object_unref};
  // Declared last and so destroyed first, while the mailbox and the cancellable that its jobs use
  // still exist.
  Worker worker_;
};

}  // namespace

std::unique_ptr<Session> joinLinuxSession() {
  return std::make_unique<LinuxSession>();
}

}  // namespace device
