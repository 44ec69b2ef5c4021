#pragma once

#include <optional>
#include <set>

#include "device/Files.h"
#include "device/Mailbox.h"
#include "device/Store.h"
#include "device/desktop/Sheets.h"

namespace device {

/// The desktop's store, which asks as a real one does and charges nothing.
class PracticeStore : public Store {
public:
  PracticeStore(StoreKind kind, const Folders& folders, Sheets& sheets, Mailbox& mailbox);

  bool offers(StoreKind kind) const override { return kind == kind_; }
  void init(StoreKind kind, const engine::Scope& owner, Listener listener) override;
  void purchase(const Product& product) override;
  void restore() override;
  void consume(const std::string& productId) override;
  void finish(const Transaction& transaction) override;

private:
  /// The ids of the products that stay owned, and of the purchases that the game has not ended yet.
  struct Ledger {
    std::set<std::string> owned;
    std::multiset<std::string> open;
  };

  void sell(const Product& product);
  void deliver(const Transaction& transaction);
  void load();
  bool save(const Ledger& ledger);

  /// The state of the transaction that the game is being told of, while it is.
  std::optional<TransactionState> answering_;

  StoreKind kind_;
  std::filesystem::path file_;
  Sheets& sheets_;
  Mailbox& mailbox_;
  Ledger ledger_;
  engine::Lifetime game_;
  Listener listener_;
  engine::Scope scope_;
};

}  // namespace device
