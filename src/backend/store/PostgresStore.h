#pragma once

#include <atomic>
#include <map>

#include "backend/Store.h"
#include "backend/store/Pool.h"

struct pg_conn;
struct pg_result;

namespace backend {

/// A PostgreSQL database, which any number of servers on any number of machines may share. Each keeps a few
/// connections for its transactions, a few for its reads, and one for the schema. A transaction sees the database as it
/// was when it began, and one that changes a row or takes a key that another server's transaction changed or took
/// meanwhile runs again. Statements go out in pipelines: a transaction's beginning and the statements that give no rows
/// wait to go with the next one that does, or with its end, so that each wait for the database serves several.
class PostgresStore : public Store {
public:
  /// `address` is a libpq connection URI such as "postgresql://user@host/tamberlo". What it leaves out comes from
  /// the environment (PGHOST, PGPASSWORD and the like) or ~/.pgpass.
  explicit PostgresStore(std::string address);
  ~PostgresStore() override;

  void transaction(const std::function<void()>& work) override;
  std::size_t writers() const override;
  std::uint64_t collisions() const override { return collisions_; }
  void collided() override { ++collisions_; }
  void settle() override;
  void read(const std::function<void()>& work) override;
  std::vector<std::string> fullScans(const std::string& sql) override;

protected:
  void perform(const Statement& statement, const std::function<void(const Row&)>& onRow) override;

private:
  struct ResultCloser {
    void operator()(pg_result* result) const;
  };
  /// An answer of the database.
  using Result = std::unique_ptr<pg_result, ResultCloser>;

  /// The answer, or else its failure thrown.
  static Result checked(pg_result* answer, pg_conn* connection);

  /// One connection, with the statements prepared on it.
  class Link {
  public:
    explicit Link(std::string address);
    ~Link();

    /// Connects anew when the connection was lost.
    void keepUp();
    /// Sends the statement, prepared on this connection the first time, without waiting for its answer.
    void send(const Statement& statement);
    /// Sends a command that takes no values, such as BEGIN, without waiting for its answer.
    void sendPlain(const std::string& sql);
    /// Waits for the answers to all that was sent, in one round trip, and gives the last one. Throws the first
    /// failure among them.
    Result settle();
    void runPlain(const std::string& sql) {
      sendPlain(sql);
      settle();
    }
    /// Ends a transaction that failed, quietly.
    void rollBack();
    /// The name under which the statement is prepared on this connection, waiting for it there.
    std::string prepared(const std::string& sql);
    /// The statements sent that are not answered yet.
    std::size_t unsettled() const { return sent_.size(); }
    pg_conn* handle() const { return connection_.get(); }

  private:
    struct Closer {
      void operator()(pg_conn* connection) const;
    };
    /// What was sent and not yet answered: the statement that is being prepared, or empty for one that runs.
    using Sent = std::string;

    void connect();
    /// Goes into the mode that sends without waiting, unless it is in it.
    void startPipeline();
    /// The connection, closed after a failure that left it in an unknown state, is opened again at the next
    /// `keepUp`.
    [[noreturn]] void drop(const std::string& reason);
    /// The name of the statement on this connection, and whether it is new there, to be prepared.
    std::pair<std::string, bool> nameFor(const std::string& sql);

    std::string address_;
    std::unique_ptr<pg_conn, Closer> connection_;
    std::map<std::string, std::string, std::less<>> prepared_;
    std::size_t statementsNamed_ = 0;
    std::vector<Sent> sent_;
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
