#pragma once

#include <atomic>
#include <map>

#include "backend/Store.h"
#include "backend/store/Pool.h"

struct pg_conn;

namespace backend {

/// A PostgreSQL database, which any number of servers on any number of machines may share. Each keeps a few
/// connections for its transactions, a few for its reads, and one for the schema. A transaction sees the database as it
/// was when it began, and one that changes a row or takes a key that another server's transaction changed or took
/// meanwhile runs again.
class PostgresStore : public Store {
public:
  /// `address` is a libpq connection URI such as "postgresql://user@host/tamberlo". What it leaves out comes from
  /// the environment (PGHOST, PGPASSWORD and the like) or ~/.pgpass.
  explicit PostgresStore(std::string address);
  ~PostgresStore() override;

  void transaction(const std::function<void()>& work) override;
  std::size_t writers() const override;
  std::uint64_t collisions() const override { return collisions_; }
  void read(const std::function<void()>& work) override;
  std::vector<std::string> fullScans(const std::string& sql) override;

protected:
  void perform(const Statement& statement, const std::function<void(const Row&)>& onRow) override;

private:
  /// One connection, with the statements prepared on it.
  class Link {
  public:
    explicit Link(std::string address);
    ~Link();

    /// Connects anew when the connection was lost.
    void keepUp();
    void runPlain(const std::string& sql);
    /// Ends a transaction that failed, quietly.
    void rollBack();
    /// The name under which the statement is prepared on this connection.
    const std::string& prepared(const std::string& sql);
    pg_conn* handle() const { return connection_.get(); }

  private:
    struct Closer {
      void operator()(pg_conn* connection) const;
    };

    void connect();

    std::string address_;
    std::unique_ptr<pg_conn, Closer> connection_;
    std::map<std::string, std::string, std::less<>> prepared_;
  };

  /// The connection that this thread's statements run on.
  Link& link();

  std::string address_;
  /// Takes the lock of the schema's upgrade, and finds plans.
  Link own_;
  Pool<Link> writers_;
  Pool<Link> readers_;
  std::atomic<std::uint64_t> collisions_ = 0;
};

}  // namespace backend
