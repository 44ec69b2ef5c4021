#pragma once

#include <functional>
#include <variant>
#include <vector>

#include "game/db/Records.h"
#include "game/online/StatusToast.h"

namespace device {
struct Device;
struct Product;
struct Transaction;
}  // namespace device

namespace game {

struct Config;
class DbManager;
class I18n;

struct PurchaseResult {
  std::string productId;

  /// The diamonds granted, or the `refName` of the country unlocked; 0 for the premium pack.
  std::variant<int, std::string> value;
};

/// The game's one contact with the in-app store. Whatever the store delivers is granted here, whether a dialog waits
/// for it or not.
class PurchaseHelper {
public:
  using Listener = std::function<void(const PurchaseResult&)>;

  PurchaseHelper(const device::Device& device, DbManager& db, const Config& config, const I18n& i18n);

  StatusToasts toastChanged;

  void initStore();

  /// The products that are sold on this platform.
  std::vector<IapRecord> getIAPData() const;

  /// Takes the place of the listener before it, and hears of each product after it has been granted.
  void addListener(const engine::Scope& owner, Listener listener) { listener_ = owner.guard(std::move(listener)); }

  void purchase(const std::string& productId);
  void restore();

  /// The product that unlocks the country of that `refName`.
  std::string ticketId(std::string_view refName) const;

  /// Unlocks a country and journals it, as a delivered ticket does. False when there is no such country.
  bool grantTicket(std::string_view refName);

private:
  void purchaseGrant(const device::Transaction& transaction);
  bool deliver(const IapRecord& product);
  std::optional<PurchaseResult> grant(const IapRecord& product);
  void end(const device::Transaction& transaction);
  device::Product describe(const std::string& productId) const;
  bool isAndroid() const;
  void toast(std::string_view key, bool fades);

  const device::Device& device_;
  DbManager& db_;
  const Config& config_;
  const I18n& i18n_;
  Listener listener_;
  bool hasStore_ = false;
  engine::Scope scope_;
};

}  // namespace game
