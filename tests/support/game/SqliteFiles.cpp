/*
 * Puts a layer between SQLite and the system's files that can refuse a change before it reaches
 * them. watchSqliteFiles registers a copy of the default VFS as the new default, and its onOpen
 * gives each file the table kMethods, whose functions pass calls on to the system's file behind.
 * Writes, truncations, syncs and growth of shared memory go through ask first, which consults the
 * process's one watcher. Disk installs a watcher that refuses by folder while a shared flag is
 * set. A refusal leaves its errno in the Watch, where onGetLastError collects it.
 */
#include "support/game/SqliteFiles.h"

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <stdexcept>
#include <string>

namespace game {
namespace {

/// What SQLite's callbacks, which carry no state of their own, need to know. There is one for the process.
struct Watch {
  // Null until the first call of watchSqliteFiles has found the system's VFS.
  sqlite3_vfs* systemFiles = nullptr;
  // SQLite keeps a pointer to this once it is registered, so it must stay at one address for the
  // rest of the process.
  sqlite3_vfs watching{};
  // Guards the watcher, both while it is replaced and while it is being asked.
  std::mutex lock;
  FileWatcher watcher;
  // The errno of the latest refusal that has not been reported yet, or 0 when there is none.
  std::atomic<int> lastRefusal = 0;
};

Watch& watch() {
  static Watch theWatch;
  return theWatch;
}

/// A file of the system's, behind the part that SQLite sees.
struct File {
  // This must stay the first member, because SQLite's pointer to it is cast back to the whole
  // File.
  sqlite3_file base;
  // Null for a file that SQLite opens without a name, such as a temporary one.
  const char* name;

  // The system's file begins right behind this struct, in the same block that SQLite allocates;
  // szOsFile is enlarged to leave room for both.
  static sqlite3_file* inner(sqlite3_file* file) {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<File*>(file) + 1);
  }
};

const sqlite3_io_methods& methodsOf(sqlite3_file* file) {
  return *File::inner(file)->pMethods;
}

/// SQLITE_OK when the change may go ahead.
int ask(sqlite3_file* file, FileChange change) {
  Watch& state = watch();
  const char* name = reinterpret_cast<File*>(file)->name;
  std::optional<FileRefusal> refusal;
  {
    // The watcher keeps its count of changes in itself, so it is asked in place.
    const std::scoped_lock lock(state.lock);
    // The mutex is not recursive, so a watcher must not change a watched file through SQLite or
    // call watchSqliteFiles. A missing name becomes an empty view, since a string_view cannot be
    // built from null.
    if (state.watcher) refusal = state.watcher(change, name ? std::string_view(name) : std::string_view());
  }
  if (!refusal) return SQLITE_OK;
  errno = refusal->systemError;
  state.lastRefusal = refusal->systemError;
  // The code must not be SQLITE_OK: the callers take any other value as a refusal, but 0 would let
  // the change go ahead.
  return refusal->code;
}

int onClose(sqlite3_file* file) {
  return methodsOf(file).xClose(File::inner(file));
}
int onRead(sqlite3_file* file, void* buffer, int size, sqlite3_int64 offset) {
  return methodsOf(file).xRead(File::inner(file), buffer, size, offset);
}
int onWrite(sqlite3_file* file, const void* buffer, int size, sqlite3_int64 offset) {
  // The question comes before the system's call, so a refused write leaves the file's bytes as
  // they were.
  if (const int refused = ask(file, FileChange::write)) return refused;
  return methodsOf(file).xWrite(File::inner(file), buffer, size, offset);
}
int onTruncate(sqlite3_file* file, sqlite3_int64 size) {
  if (const int refused = ask(file, FileChange::truncation)) return refused;
  return methodsOf(file).xTruncate(File::inner(file), size);
}
int onSync(sqlite3_file* file, int flags) {
  if (const int refused = ask(file, FileChange::sync)) return refused;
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
  // Mapping a region that exists already changes nothing on the disk; only a call that may
  // lengthen the file is put to the watcher.
  if (isExtending) {
    if (const int refused = ask(file, FileChange::sharedMemoryGrowth)) return refused;
  }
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

// Version 3 promises SQLite the shared memory methods of version 2 and the two fetch methods of
// version 3. The table is static because every open file points to it.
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
  // The system's VFS gets itself as the first argument and not the copy, and it fills in the part
  // of the block that belongs to it.
  const int status = systemFiles->xOpen(systemFiles, name, inner, flags, outFlags);
  // SQLite calls xClose on a file whose pMethods are set, even when opening failed. Null here
  // means there is nothing to close.
  file->pMethods = nullptr;
  if (!inner->pMethods) return status;
  // Every method is passed on, so the file must have them all.
  if (inner->pMethods->iVersion < kMethods.iVersion) {
    // SQLite will not close this file, as its own pMethods are still null, so the system's file is
    // closed here.
    inner->pMethods->xClose(inner);
    return SQLITE_CANTOPEN;
  }
  // SQLite keeps the name for as long as the file is open.
  reinterpret_cast<File*>(file)->name = name;
  // Set even when the status is an error, as long as the system's file has methods: SQLite then
  // calls onClose, which releases that file.
  file->pMethods = &kMethods;
  return status;
}

/// What the system said when it last refused a change, for SQLite's report of the failure.
int onGetLastError(sqlite3_vfs*, int size, char* text) {
  Watch& state = watch();
  // Taking the value resets it to 0, so a refusal is reported once and later questions go to the
  // system again.
  if (const int refusal = state.lastRefusal.exchange(0)) return refusal;
  return state.systemFiles->xGetLastError(state.systemFiles, size, text);
}

}  // namespace

void watchSqliteFiles(FileWatcher watcher) {
  auto& [systemFiles, watching, lock, current, lastRefusal] = watch();
  // The default VFS is looked up once only. After the registration below the default is the copy
  // itself, and finding that one would make onOpen call itself without end.
  if (!systemFiles) {
    systemFiles = sqlite3_vfs_find(nullptr);
    if (!systemFiles || systemFiles->iVersion < 3) throw std::runtime_error("SQLite has no files to watch.");
    // Whatever is not replaced below, such as deleting a file or telling the time, stays the
    // system's own function.
    watching = *systemFiles;
    watching.zName = "watching";
    // SQLite allocates this many bytes for each file: the File first, then the system's part.
    watching.szOsFile = static_cast<int>(sizeof(File)) + systemFiles->szOsFile;
    watching.xOpen = onOpen;
    watching.xGetLastError = onGetLastError;
    // The 1 makes this the default, so connections that name no VFS are watched as well.
    if (sqlite3_vfs_register(&watching, 1) != SQLITE_OK) throw std::runtime_error("SQLite will not watch its files.");
  }
  const std::scoped_lock guard(lock);
  current = std::move(watcher);
}

Disk::Disk(const std::filesystem::path& folder) {
  // The watcher shares the flag instead of pointing to the Disk, so it stays valid if it outlives
  // the Disk. The setting can change while other threads write, hence the atomic.
  watchSqliteFiles([folder = folder.string(), isFull = isFull_](FileChange change,
                                                                std::string_view file) -> std::optional<FileRefusal> {
    if (!*isFull || !file.starts_with(folder)) return std::nullopt;
    if (change == FileChange::write) return FileRefusal{SQLITE_FULL, ENOSPC};
    // The log's shared memory is a file too, which SQLite makes grow by writing into it.
    if (change == FileChange::sharedMemoryGrowth) return FileRefusal{SQLITE_IOERR_SHMSIZE, ENOSPC};
    // Truncations and syncs need no new space, so they go on even while the disk is full.
    return std::nullopt;
  });
}

Disk::~Disk() {
  // A watcher that is left behind refuses nothing once the disk is no longer full.
  *isFull_ = false;
  try {
    // An empty watcher makes ask let everything through; the VFS itself stays registered. An
    // exception must not leave a destructor, hence the catch.
    watchSqliteFiles({});
  } catch (const std::exception&) {
    // Only taking the lock can fail here.
  }
}

}  // namespace game
