/*
 * Plays a store without money. A purchase is confirmed in a sheet, recorded in purchases.json and
 * then delivered to the game's listener through the mailbox. It stays open until the game ends it
 * with consume or finish; whatever is still open is delivered again at the next init. Products
 * that stay owned are also listed for restore.
 */
#include "device/desktop/PracticeStore.h"

#include <nlohmann/json.hpp>

namespace device {
namespace {

using nlohmann::json;

constexpr Phrase kTitle{"Practice purchase", "おためし購入"};
constexpr Phrase kNoCharge{"This is a practice purchase.\nNo money is charged.",
                           "これは練習用の購入です。\n料金は一切かかりません。"};
constexpr Phrase kBuy{"Buy", "購入する"};
constexpr Phrase kRestoreTitle{"Restore purchases", "購入の復元"};
constexpr Phrase kNothingToRestore{"There is nothing to restore yet.", "復元できる購入はまだありません。"};

template <class Ids>
Ids idsUnder(const json& stored, const char* key) {
  Ids ids;
  // Must come first, as reading a missing key of a const object is undefined. It is also false for
  // a file that could not be parsed, which thus gives no ids.
  if (!stored.contains(key)) return ids;
  for (const auto& id : stored[key]) {
    if (id.is_string()) ids.insert(id.get<std::string>());
  }
  return ids;
}

}  // namespace

PracticeStore::PracticeStore(StoreKind kind, const Folders& folders, Sheets& sheets, Mailbox& mailbox)
    : kind_(kind), file_(folders.documents / "purchases.json"), sheets_(sheets), mailbox_(mailbox) {
  load();
}

void PracticeStore::init(StoreKind, const engine::Scope& owner, Listener listener) {
  game_ = owner.lifetime();
  listener_ = std::move(listener);
  // Two open purchases of the same product are delivered twice. The mailbox keeps the listener out
  // of this loop, where its call to consume would change the set being walked.
  for (const auto& productId : ledger_.open) deliver({TransactionState::Purchased, productId});
}

void PracticeStore::purchase(const Product& product) {
  const std::string name = product.title.empty() ? product.id : product.title;
  sheets_.present({.title = sheets_.say(kTitle),
                   .headline = product.price.empty() ? name : name + "  ·  " + product.price,
                   .body = sheets_.say(kNoCharge),
                   .buttons = {sheets_.say(kBuy), sheets_.say(kCancel)},
                   .backButton = 1},
                  scope_, [this, product](const SheetAnswer& answer) {
                    if (answer.button == 0) return sell(product);
                    deliver({TransactionState::Cancelled, product.id});
                  });
}

void PracticeStore::restore() {
  for (const auto& productId : ledger_.owned) deliver({TransactionState::Restored, productId});
  if (!ledger_.owned.empty()) return;
  sheets_.tell({.title = sheets_.say(kRestoreTitle), .body = sheets_.say(kNothingToRestore)}, scope_);
}

// Android ends every answer, also one that sold nothing, and that must not end an earlier purchase of the same product
// which the game has not been able to keep yet.
void PracticeStore::consume(const std::string& productId) {
  // If one purchase of a product is open and the player cancels a second, the game's consume for
  // the cancelled answer stops here and the first stays open. Outside a delivery answering_ is
  // empty and consume goes ahead.
  if (answering_ && answering_ != TransactionState::Purchased) return;
  // Takes out a single entry, where erasing by id would end all open purchases of the product. An
  // unknown id yields nothing and writes nothing.
  if (ledger_.open.extract(productId)) save(ledger_);
}

void PracticeStore::finish(const Transaction& transaction) {
  if (transaction.state == TransactionState::Purchased) consume(transaction.productId);
}

/// The sale is on disk before the game hears of it, so a crash in between only delays it.
void PracticeStore::sell(const Product& product) {
  // Changes a copy, so that a sale that could not be saved leaves the ledger in memory as it was.
  Ledger sold = ledger_;
  sold.open.insert(product.id);
  if (product.staysOwned) sold.owned.insert(product.id);
  const bool saved = save(sold);
  if (saved) ledger_ = std::move(sold);
  deliver({saved ? TransactionState::Purchased : TransactionState::Failed, product.id});
}

void PracticeStore::deliver(const Transaction& transaction) {
  mailbox_.reply(scope_, [this, transaction] {
    // When the game's owner is gone the transaction is not told, but a purchase remains open in
    // the ledger for the next init.
    if (!game_.alive()) return;
    // Lets consume know which answer the listener is reacting to.
    answering_ = transaction.state;
    listener_(transaction);
    answering_.reset();
    // Android never consumes what stays owned, and must not get it again at every start.
    if (kind_ == StoreKind::Google && ledger_.owned.contains(transaction.productId)) finish(transaction);
  });
}

void PracticeStore::load() {
  // A missing file is read as empty text, and the last argument makes bad JSON a discarded value
  // instead of an exception. Either way the store starts with an empty ledger.
  const auto stored = json::parse(readFile(file_).value_or(""), nullptr, false);
  ledger_ = {idsUnder<decltype(Ledger::owned)>(stored, "owned"), idsUnder<decltype(Ledger::open)>(stored, "open")};
}

bool PracticeStore::save(const Ledger& ledger) {
  const json stored{{"owned", ledger.owned}, {"open", ledger.open}};
  return writeFileAtomically(file_, stored.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
}

}  // namespace device
