/*
 * Lays out one card for each record in a carousel, and turns a tap on a card into a slide and a
 * tap on its hire button into one signal that carries the card's record. The carousel reports
 * focus by index, and the same index finds the card in cards_, which is filled in the order of the
 * records.
 */
#include "game/scenes/kitchen/sensei/SenseiView.h"

#include "game/i18n/I18n.h"
#include "game/scenes/kitchen/TitleBar.h"
#include "game/ui/Carousel.h"
#include "game/ui/Controls.h"

namespace game {
namespace {

constexpr double kCardDistance = 170;

}  // namespace

SenseiView::SenseiView(engine::Stage& stage, const I18n& i18n, const std::vector<SenseiRecord>& senseis)
    : Fluent(stage) {
  const ImageSheet sheet = stage.assets.sheet(kSenseiUiSheet);
  addTiledBackdrop(*this, sheet["bg"]);
  startSpinning(add<Image>(sheet["shine"]).at(stage.screen.center()).scaled(3));
  renderCarousel(i18n, senseis);
  addTitleBar(*this, sheet, i18n("choosesensei"), 25).setStyle(primary(25).outlined(2, kInk).fitted(300));
  closeBtn = renderBackBtn(*this);
}

void SenseiView::renderCarousel(const I18n& i18n, const std::vector<SenseiRecord>& senseis) {
  const engine::Screen& screen = stage().screen;
  const int count = static_cast<int>(senseis.size());
  auto& carousel =
      add<Carousel>(Box::around(screen.center() + Vec2{0, 5}, {screen.visibleWidth(), 230}), kCardDistance, count);
  carousel.unfocused.connect(*this, [this](int index) { cards_[index]->setFocused(false); });
  carousel.focused.connect(*this, [this](int index) { cards_[index]->setFocused(true); });

  for (int index = 0; index < count; ++index) {
    auto& card = carousel.content().add<SenseiCard>(i18n, senseis[index]).at(carousel.centerOf(index), 92);
    card.onTap([&carousel, index] { carousel.slideTo(index); });
    card.hireBtn->onTap([this, &card] { hireBtnTapped.emit(card.sensei()); });
    // Stored before the slide below, since a change of focus makes the handlers above look this
    // index up in cards_.
    cards_.emplace_back(card);
    if (card.sensei().inUse) carousel.slideTo(index);
  }
}

void SenseiView::showInUse(const SenseiRecord& sensei) {
  // Every card is told, so the one that was in use loses its mark in the same pass.
  for (const auto& card : cards_) card->setInUse(card->sensei().itemId == sensei.itemId);
}

}  // namespace game
