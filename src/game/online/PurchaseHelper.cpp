/*
 * Sells the products of iapTable through the platform's store and grants what was bought. purchase
 * and restore only start the work; the store's answers arrive later in purchaseGrant, which saves
 * the grant and then closes the transaction. initStore must have run first, since it connects that
 * callback and sets hasStore_. The toast signal tells the screen how a purchase stands.
 */
#include "game/online/PurchaseHelper.h"

#include <algorithm>

#include "device/Device.h"
#include "game/config/Config.h"
#include "game/db/DbManager.h"
#include "game/db/Journal.h"
#include "game/db/Ledger.h"
#include "game/db/Queries.h"
#include "game/i18n/I18n.h"
#include "game/online/Products.h"
#include "game/rules/Format.h"

namespace game {
namespace {

using device::StoreKind;
using device::TransactionState;

bool isTicket(std::string_view productId) {
  return productId.find("ticket") != std::string_view::npos;
}

// Decides in end whether Google's store may sell the product again: diamonds are used up, while
// tickets and the premium pack remain the player's.
bool staysOwned(std::string_view productId) {
  return isTicket(productId) || isPremiumPack(productId);
}

}  // namespace

PurchaseHelper::PurchaseHelper(const device::Device& device, DbManager& db, const Config& config, const I18n& i18n)
    : device_(device), db_(db), config_(config), i18n_(i18n) {}

void PurchaseHelper::initStore() {
  // On Android the Google store is taken without asking whether it is offered; elsewhere it goes
  // before Apple's.
  const bool isGoogle = isAndroid() || device_.store.offers(StoreKind::Google);
  hasStore_ = isGoogle || device_.store.offers(StoreKind::Apple);
  if (!hasStore_) return;
  device_.store.init(isGoogle ? StoreKind::Google : StoreKind::Apple, scope_,
                     [this](const device::Transaction& transaction) { purchaseGrant(transaction); });
}

std::vector<IapRecord> PurchaseHelper::getIAPData() const {
  return db_.all<IapRecord>("SELECT * FROM iapTable WHERE platform = ? ORDER BY rowid", nameOf(config_.keys.platform));
}

void PurchaseHelper::purchase(const std::string& productId) {
  // Without a store no answer would ever take the lasting toast away.
  if (!hasStore_) return toast("transactionfailed", true);
  // This toast stays until purchaseGrant clears it with the store's answer.
  toast("inapploading", false);
  device_.store.purchase(describe(productId));
}

void PurchaseHelper::restore() {
  // Fades by itself, so it also goes away when there is no store to answer.
  toast("inapploading", true);
  if (hasStore_) device_.store.restore();
}

std::string PurchaseHelper::ticketId(std::string_view refName) const {
  // The ".ticket." part matters: isTicket recognises a ticket by that word in its identifier.
  return config_.keys.UNIQUEAPPID + ".ticket." + std::string(refName);
}

bool PurchaseHelper::grantTicket(std::string_view refName) {
  // Unlocking the country and registering the unlock belong to one transaction, so that neither is
  // saved without the other.
  const Transaction transaction(db_);
  const auto country = unlockCountry(db_, refName);
  if (country) registerCountryUnlock(db_, country->regionId);
  return country.has_value();
}

void PurchaseHelper::purchaseGrant(const device::Transaction& transaction) {
  // Indexed by the state's value, so the order must match the enumeration TransactionState.
  constexpr const char* kStateNames[] = {"purchased", "restored", "cancelled", "failed", "refunded"};
  // Clears the loading toast first; a cancelled or failed purchase then puts up its own.
  toastChanged.emit(std::nullopt);
  device_.console.print(std::string("store: ") + kStateNames[static_cast<int>(transaction.state)] + " " +
                        transaction.productId);
  switch (transaction.state) {
    case TransactionState::Purchased:
    case TransactionState::Restored:
      for (const IapRecord& product : getIAPData()) {
        // What could not be saved stays open in the store, which delivers it again at the next start.
        if (product.itemId == transaction.productId && !deliver(product)) return;
      }
      break;
    case TransactionState::Cancelled: toast("transactioncancelled", true); break;
    case TransactionState::Failed: toast("transactionfailed", true); break;
    case TransactionState::Refunded: break;
  }
  // Reached only after each matching product has been saved. Ending the transaction earlier could
  // lose a paid purchase if the save failed.
  end(transaction);
}

/// False when the grant could not be saved.
bool PurchaseHelper::deliver(const IapRecord& product) {
  Transaction transaction(db_);
  const auto result = grant(product);
  // Analytics and the listener come after the commit, so a grant that was not saved is neither
  // counted nor shown, and a repeated delivery does not report it twice.
  if (!transaction.commit()) return false;
  device_.analytics.business({"purchase:" + product.itemId, static_cast<int>(roundTo(product.en)), "USD"});
  // A copy, since the listener may set another.
  if (const Listener listener = listener_; listener && result) listener(*result);
  return true;
}

/// Nothing for the ticket of a country that this game does not have.
std::optional<PurchaseResult> PurchaseHelper::grant(const IapRecord& product) {
  // The order of the tests matters: diamonds first, then the premium pack, and only then is the
  // value tried as a country's name.
  if (const auto diamonds = product.diamonds()) {
    earn(db_, Currency::Diamond, *diamonds);
    return PurchaseResult{product.itemId, *diamonds};
  }
  if (product.value == kPremiumPack) {
    db_.activateSushiPack();
  } else if (grantTicket(product.value)) {
    return PurchaseResult{product.itemId, product.value};
  } else if (isTicket(product.itemId)) {
    return std::nullopt;
  }
  return PurchaseResult{product.itemId, 0};
}

void PurchaseHelper::end(const device::Transaction& transaction) {
  // Elsewhere the transaction is finished in any state; on Android a product is consumed instead,
  // which makes it available to buy again.
  if (!isAndroid()) return device_.store.finish(transaction);
  const std::string& productId = transaction.productId;
  if (!productId.empty() && !staysOwned(productId)) device_.store.consume(productId);
}

device::Product PurchaseHelper::describe(const std::string& productId) const {
  device::Product product{.id = productId, .staysOwned = staysOwned(productId)};
  const auto rows = getIAPData();
  const auto row = std::ranges::find(rows, productId, &IapRecord::itemId);
  // A product without a row is described by its id and ownership alone.
  if (row == rows.end()) return product;
  product.title = productName(*row, i18n_);
  if (isTicket(productId)) {
    // A ticket names its country as the map does.
    const auto country = getCountry(db_, row->value);
    // Falls back to the product's own name when the country is not found.
    product.title =
        i18n_("unlocknewcountry", country ? i18n_.displayName(country->regionId, product.title) : product.title);
  }
  product.price = priceLabel(*row, config_.keys.EDITION);
  return product;
}

bool PurchaseHelper::isAndroid() const {
  return device_.system.info().platformName == device::PlatformName::Android;
}

void PurchaseHelper::toast(std::string_view key, bool fades) {
  toastChanged.emit(StatusToast{i18n_(key), fades});
}

}  // namespace game
