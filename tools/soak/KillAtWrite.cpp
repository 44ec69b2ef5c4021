#include "soak/KillAtWrite.h"

#include <sqlite3.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <thread>

namespace soak {
namespace {

/// What SQLite's callbacks, which carry no state of their own, need to know. There is one for the process, as there
/// is one kill.
struct Watch {
  sqlite3_vfs* systemFiles = nullptr;
  sqlite3_vfs watching{};
  std::thread::id writer;
  long written = 0;
  long lastWrite = 0;
};

Watch& watch() {
  static Watch theWatch;
  return theWatch;
}

/// A file of the system's, behind the part that SQLite sees.
struct File {
  sqlite3_file base;

  static sqlite3_file* inner(sqlite3_file* file) {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<File*>(file) + 1);
  }
};

const sqlite3_io_methods& methodsOf(sqlite3_file* file) {
  return *File::inner(file)->pMethods;
}

void countAWrite() {
  auto& [systemFiles, watching, writer, written, lastWrite] = watch();
  if (std::this_thread::get_id() != writer) return;
  if (++written == lastWrite) ::kill(::getpid(), SIGKILL);
}

int onClose(sqlite3_file* file) {
  return methodsOf(file).xClose(File::inner(file));
}
int onRead(sqlite3_file* file, void* buffer, int size, sqlite3_int64 offset) {
  return methodsOf(file).xRead(File::inner(file), buffer, size, offset);
}
int onWrite(sqlite3_file* file, const void* buffer, int size, sqlite3_int64 offset) {
  countAWrite();
  return methodsOf(file).xWrite(File::inner(file), buffer, size, offset);
}
int onTruncate(sqlite3_file* file, sqlite3_int64 size) {
  countAWrite();
  return methodsOf(file).xTruncate(File::inner(file), size);
}
int onSync(sqlite3_file* file, int flags) {
  countAWrite();
  return methodsOf(file).xSync(File::inner(file), flags);
}
int onFileSize(sqlite3_file* file, sqlite3_int64* size) {
  return methodsOf(file).xFileSize(File::inner(file), size);
}
int onLock(sqlite3_file* file, int level) {
  return methodsOf(file).xLock(File::inner(file), level);
}
int onUnlock(sqlite3_file* file, int level) {
  return methodsOf(file).xUnlock(File::inner(file), level);
}
int onCheckReservedLock(sqlite3_file* file, int* isReserved) {
  return methodsOf(file).xCheckReservedLock(File::inner(file), isReserved);
}
int onFileControl(sqlite3_file* file, int operation, void* argument) {
  return methodsOf(file).xFileControl(File::inner(file), operation, argument);
}
int onSectorSize(sqlite3_file* file) {
  return methodsOf(file).xSectorSize(File::inner(file));
}
int onDeviceCharacteristics(sqlite3_file* file) {
  return methodsOf(file).xDeviceCharacteristics(File::inner(file));
}
int onShmMap(sqlite3_file* file, int region, int size, int isExtending, void volatile** memory) {
  return methodsOf(file).xShmMap(File::inner(file), region, size, isExtending, memory);
}
int onShmLock(sqlite3_file* file, int offset, int count, int flags) {
  return methodsOf(file).xShmLock(File::inner(file), offset, count, flags);
}
void onShmBarrier(sqlite3_file* file) {
  methodsOf(file).xShmBarrier(File::inner(file));
}
int onShmUnmap(sqlite3_file* file, int deleting) {
  return methodsOf(file).xShmUnmap(File::inner(file), deleting);
}
int onFetch(sqlite3_file* file, sqlite3_int64 offset, int size, void** memory) {
  return methodsOf(file).xFetch(File::inner(file), offset, size, memory);
}
int onUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* memory) {
  return methodsOf(file).xUnfetch(File::inner(file), offset, memory);
}

constexpr sqlite3_io_methods kMethods{.iVersion = 3,
                                      .xClose = onClose,
                                      .xRead = onRead,
                                      .xWrite = onWrite,
                                      .xTruncate = onTruncate,
                                      .xSync = onSync,
                                      .xFileSize = onFileSize,
                                      .xLock = onLock,
                                      .xUnlock = onUnlock,
                                      .xCheckReservedLock = onCheckReservedLock,
                                      .xFileControl = onFileControl,
                                      .xSectorSize = onSectorSize,
                                      .xDeviceCharacteristics = onDeviceCharacteristics,
                                      .xShmMap = onShmMap,
                                      .xShmLock = onShmLock,
                                      .xShmBarrier = onShmBarrier,
                                      .xShmUnmap = onShmUnmap,
                                      .xFetch = onFetch,
                                      .xUnfetch = onUnfetch};

int onOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  sqlite3_file* inner = File::inner(file);
  sqlite3_vfs* systemFiles = watch().systemFiles;
  if (!systemFiles) return SQLITE_CANTOPEN;
  const int status = systemFiles->xOpen(systemFiles, name, inner, flags, outFlags);
  file->pMethods = nullptr;
  if (!inner->pMethods) return status;
  // Every method is passed on, so the file must have them all.
  if (inner->pMethods->iVersion < kMethods.iVersion) {
    inner->pMethods->xClose(inner);
    return SQLITE_CANTOPEN;
  }
  file->pMethods = &kMethods;
  return status;
}

}  // namespace

void killAtWrite(long count) {
  auto& [systemFiles, watching, writer, written, lastWrite] = watch();
  if (!systemFiles) {
    systemFiles = sqlite3_vfs_find(nullptr);
    if (!systemFiles || systemFiles->iVersion < 3) throw std::runtime_error("SQLite has no files to watch.");
    watching = *systemFiles;
    watching.zName = "watching";
    watching.szOsFile = static_cast<int>(sizeof(File)) + systemFiles->szOsFile;
    watching.xOpen = onOpen;
    if (sqlite3_vfs_register(&watching, 1) != SQLITE_OK) throw std::runtime_error("SQLite will not watch its files.");
  }
  writer = std::this_thread::get_id();
  written = 0;
  lastWrite = count;
}

}  // namespace soak
