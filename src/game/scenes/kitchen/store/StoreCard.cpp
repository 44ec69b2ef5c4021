/*
 * Draws a card from a fixed part, made once, and a face that is thrown away and built anew for
 * each record. The record decides what the foot of the face holds. The card changes no data
 * itself: it signals a tap on its button, and its owner writes the change and hands back the new
 * record.
 */
#include "game/scenes/kitchen/store/StoreCard.h"

#include "game/i18n/I18n.h"
#include "game/rules/Format.h"
#include "game/scenes/kitchen/store/StoreArt.h"
#include "game/ui/Controls.h"

namespace game {
namespace {

constexpr double kTextWidth = 100;
constexpr double kPictureY = -20;
constexpr double kFootY = 63;

// Whatever is neither Time nor Price gets the last key, so a further field would need a case of
// its own.
std::string_view effectKeyOf(DecoField field) {
  return field == DecoField::Time ? "timeshort" : field == DecoField::Price ? "priceshort" : "patientshort";
}

}  // namespace

StoreCard::StoreCard(engine::Stage& stage, const I18n& i18n, const DecorationRecord& item, std::string countryName,
                     bool countryUnlocked)
    : Fluent(stage),
      countryName(std::move(countryName)),
      countryUnlocked(countryUnlocked),
      i18n_(i18n),
      sheet_(stage.assets.sheet(kStoreUiSheet)) {
  add<Image>(sheet_["deco_card"]);
  // The member must be named through this, since the parameter of the same name has been moved
  // from.
  addText(*this, this->countryName, primary(10).fitted(kTextWidth).embossed()).at(0, -66);
  face_ = add<Group>();
  refreshCard(item);
  // Hangs on the card and not on the face, so it outlives a refresh and lies above the picture.
  if (!countryUnlocked) add<Image>(stage.assets.sheet(kMainMenuUiSheet)["locked"]).scaled(0.75).at(24, kPictureY + 16);
}

void StoreCard::refreshCard(const DecorationRecord& item) {
  // Comes first, because addEffectLine and addPrice read the member and not the parameter.
  item_ = item;
  name = item.itemId;
  face_->removeChildren();
  face_->add<Image>(storeDecoMapper(stage().assets, item.storeImg)).at(0, kPictureY);
  addText(*face_, i18n_.displayName(item.itemId, item.name), primary(10).fitted(kTextWidth)).at(0, 30);
  addEffectLine();
  if (!item.unlocked) {
    addPrice();
  } else if (item.decoType == DecoType::Mascot) {
    auto& useBtn = addCardButton(*face_, sheet_, i18n_(item.inUse ? "notuse" : "use")).scaled(1.2).at(0, kFootY);
    useBtn.named("useBtn").onTap([this] { useTapped.emit(); });
  } else {
    // The store moves a card on to the next grade after a purchase, so a bought decoration stays
    // on show only when it is the last of its group.
    addBoardTitle(*face_, i18n_("max"), kTextWidth, 25).rotated(-20).at(0, -6);
  }
}

void StoreCard::addEffectLine() {
  const std::string text = i18n_(effectKeyOf(item_.field), item_.effect);
  const auto& effect = addText(*face_, text, secondary(9, GOLDCOLOR).fitted(kTextWidth - 14)).at(6, 45);
  // Placed from the measured text, whose width changes with the language: a left edge at -30 puts
  // the star at -37.
  face_->add<Image>(sheet_["states_star"]).at(effect.boundsInParent().left - 7, 45);
}

void StoreCard::addPrice() {
  // Anchored at its right end, so a longer price grows to the left and takes the coin with it. A
  // text 40 wide starts at 7, and the coin stands at -3.
  const auto& price = addText(*face_, "G$ " + format_num(item_.unlockCoin), secondary(10).fitted(kTextWidth - 22))
                          .anchored(anchor::right)
                          .at(47, kFootY);
  face_->add<Image>(sheet_["coin"]).scaled(0.5).at(price.boundsInParent().left - 10, kFootY);
}

}  // namespace game
