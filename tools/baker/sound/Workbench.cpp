/*
 * Runs command-line tools in a fresh temporary folder, which the destructor deletes with all that
 * they left there.
 */
#include "baker/sound/Workbench.h"

#include <glib.h>

#include "baker/base/BakeError.h"

namespace baker {

Workbench::Workbench() {
  g_autoptr(GError) error = nullptr;
  g_autofree char* folder = g_dir_make_tmp("tamberlo-baker-XXXXXX", &error);
  if (!folder) throw BakeError(error->message);
  folder_ = folder;
}

Workbench::~Workbench() {
  std::error_code ignored;
  // A destructor must not throw, so a folder that cannot be removed is left behind.
  std::filesystem::remove_all(folder_, ignored);
}

std::string Workbench::run(const std::vector<std::string>& command) const {
  // Spawning takes mutable pointers with a null at the end, so the words are copied and must
  // outlive the call.
  auto words = command;
  std::vector<char*> arguments;
  for (auto& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  g_autoptr(GError) error = nullptr;
  g_autofree char* output = nullptr;
  g_autofree char* complaints = nullptr;
  int status = 0;
  if (!g_spawn_sync(folder_.c_str(), arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output,
                    &complaints, &status, &error)) {
    throw BakeError(error->message);
  }
  auto printed = std::string(output) + complaints;
  if (status != 0) throw BakeError(command.front() + " failed: " + printed);
  return printed;
}

}  // namespace baker
