#pragma once

#include <filesystem>
#include <mutex>

#include "backend/Store.h"
#include "backend/store/Pool.h"

namespace backend {

/// The embedded database: "backend.db" in the data folder, for one server alone. Its log lets reads run beside the
/// one connection that writes.
class SqliteStore : public Store {
public:
  /// Keeps everything in memory when the folder is empty, where reads then take their turns with the transactions.
  explicit SqliteStore(const std::filesystem::path& folder);

  void transaction(const std::function<void()>& work) override;
  void read(const std::function<void()>& work) override;
  std::vector<std::string> fullScans(const std::string& sql) override;

protected:
  void perform(const Statement& statement, const std::function<void(const Row&)>& onRow) override;

private:
  /// The connection that this thread's statements run on.
  sqlite::Database& connection();
  std::unique_ptr<sqlite::Database> openReader() const;

  std::filesystem::path file_;
  sqlite::Database writer_;
  /// Held by a transaction, and by a read in memory, which has only the writer's connection.
  std::mutex writing_;
  Pool<sqlite::Database> readers_;
};

}  // namespace backend
