/*
 * Works out how store products are named, priced and offered. shopRange puts the rows in order,
 * drops those not for show, and only then compares the prices of what is left.
 */
#include "game/online/Products.h"

#include <algorithm>

#include "game/i18n/I18n.h"
#include "game/rules/Format.h"

namespace game {
namespace {

/// The offer lasts for this many daily rewards.
constexpr int kOfferDays = 6;

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

double priceIn(Edition edition, const IapRecord& product) {
  // Editions other than Japan and Korea use the `en` price.
  return edition == Edition::Japan ? product.jp : edition == Edition::Korea ? product.kr : product.en;
}

// Leaves 0 for products without diamonds or a price. If the cheapest pack gives 10 diamonds for
// 1.00 and another 100 for 8.00, a diamond costs 0.10 and 0.08, so the second saves 20 percent. A
// dearer diamond gives 0, not a negative saving.
void workOutSavings(std::vector<ShopProduct>& range, Edition edition) {
  const auto isPricedPack = [&](const IapRecord& product) {
    return product.diamonds() > 0 && priceIn(edition, product) > 0;
  };
  const IapRecord* cheapest = nullptr;
  for (const auto& product : range) {
    if (isPricedPack(product) && (!cheapest || priceIn(edition, product) < priceIn(edition, *cheapest))) {
      cheapest = &product;
    }
  }
  const auto unitPrice = [&](const IapRecord& pack) { return priceIn(edition, pack) / *pack.diamonds(); };
  for (auto& product : range) {
    // Also protects the division: once one pack passes this test, cheapest is set.
    if (!isPricedPack(product)) continue;
    product.saving = static_cast<int>(std::max(0.0, 100 - roundTo(100 * unitPrice(product) / unitPrice(*cheapest))));
  }
}

}  // namespace

bool isPremiumPack(std::string_view productId) {
  return contains(productId, kPremiumPack);
}

std::string productName(const IapRecord& product, const I18n& i18n) {
  if (const auto diamonds = product.diamonds()) return i18n("ndiamonds", *diamonds);
  return i18n.has(product.value) ? i18n(product.value) : product.value;
}

std::string priceLabel(const IapRecord& product, Edition edition) {
  return convertCurrency(priceIn(edition, product), edition);
}

int offerDaysLeft(int dailyRewardsClaimed) {
  // With 2 rewards claimed 4 days are left; with 8 the result is 0, not -2.
  return std::max(0, kOfferDays - dailyRewardsClaimed);
}

std::vector<ShopProduct> shopRange(std::vector<IapRecord> products, Edition edition, bool isOfferOpen) {
  std::ranges::stable_sort(products, {}, &IapRecord::sequence);
  const std::string_view otherPack = isOfferOpen ? "wasabipacknormal" : "wasabipackpromo";
  std::vector<ShopProduct> range;
  for (const IapRecord& product : products) {
    // A sequence of 0 or less keeps a product out of the shop, and of the two premium pack
    // variants one is hidden.
    if (product.sequence > 0 && !contains(product.itemId, otherPack)) range.push_back({product});
  }
  workOutSavings(range, edition);
  return range;
}

}  // namespace game
