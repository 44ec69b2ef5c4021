#pragma once

#include "device/Files.h"

namespace device {

/// "tamberlo" under $XDG_DATA_HOME and under $XDG_CACHE_HOME, or under their usual defaults.
Folders usersFolders();

/// The game's folders, made when they are missing and kept from other copies of the game while this object lives.
class Home {
public:
  /// Throws an `engine::FatalError` when a folder cannot be written or another copy has the documents.
  explicit Home(Folders wanted);
  Home(const Home&) = delete;
  Home& operator=(const Home&) = delete;
  ~Home();

  const Folders folders;

private:
  int lock_;
};

}  // namespace device
