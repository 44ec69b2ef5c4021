#pragma once

#include <filesystem>

#include "backend/Store.h"

namespace backend {

/// The embedded database: "backend.db" in the data folder, for one server alone.
class SqliteStore : public Store {
public:
  /// Keeps everything in memory when the folder is empty.
  explicit SqliteStore(const std::filesystem::path& folder);

  void transaction(const std::function<void()>& work) override;
  std::vector<std::string> fullScans(const std::string& sql) override;

protected:
  void perform(const Statement& statement, const std::function<void(const Row&)>& onRow) override;

private:
  sqlite::Database database_;
};

}  // namespace backend
