#pragma once

#include <functional>
#include <string>

#include "device/Service.h"
#include "engine/base/Scope.h"

namespace device {

enum class StoreKind { Google, Apple };

struct Product {
  std::string id;
  /// The name and the price as the player reads them, for the store's own confirmation.
  std::string title;
  std::string price;
  /// Bought once and for all: a restore delivers it again.
  bool staysOwned = false;
};

enum class TransactionState { Purchased, Restored, Cancelled, Failed, Refunded };

struct Transaction {
  TransactionState state = TransactionState::Failed;
  /// Empty when the store names no product.
  std::string productId;

  bool operator==(const Transaction&) const = default;
};

/// The in-app store. A purchase that is neither consumed nor finished is delivered again at the next start.
class Store : public Service {
public:
  using Listener = std::function<void(const Transaction&)>;

  virtual bool offers(StoreKind kind) const = 0;

  /// The listener gets every transaction of the run.
  virtual void init(StoreKind kind, const engine::Scope& owner, Listener listener) = 0;

  virtual void purchase(const Product& product) = 0;
  virtual void restore() = 0;

  /// Android's way to end a transaction, after which the product can be bought again.
  virtual void consume(const std::string& productId) = 0;

  /// The other platforms' way.
  virtual void finish(const Transaction& transaction) = 0;
};

}  // namespace device
