#pragma once

// The in-app store's products as the player meets them: names, prices and the diamond shop's range.

#include <vector>

#include "game/config/Edition.h"
#include "game/db/Records.h"

namespace game {

class I18n;

/// The `value` of the premium pack, and a part of its product identifiers.
inline constexpr std::string_view kPremiumPack = "wasabipack";

bool isPremiumPack(std::string_view productId);

std::string productName(const IapRecord& product, const I18n& i18n);

/// The price in the edition's currency, with its sign.
std::string priceLabel(const IapRecord& product, Edition edition);

/// The days for which the premium pack is still on offer; 0 once the offer has ended.
int offerDaysLeft(int dailyRewardsClaimed);

struct ShopProduct : IapRecord {
  /// How many percent less a diamond costs here than in the cheapest diamond pack.
  int saving = 0;
};

/// What the diamond shop shows of the platform's products, in the order of their slots.
std::vector<ShopProduct> shopRange(std::vector<IapRecord> products, Edition edition, bool isOfferOpen);

}  // namespace game
