/*
 * Draws a customer or a boss from the frames a mapper picks, then swaps its hands, face, plate and
 * balloon as the game asks. One of the two draw calls has to come first, because it fills
 * customerData_ and friendHead_, which the later calls read. Parts that come and go are held in
 * refs: a filled ref makes showPart do nothing, and dismiss empties the ref before the fade, so a
 * new part can appear while the old one is still leaving.
 */
#include "game/scenes/play/customer/FriendView.h"

#include <algorithm>
#include <utility>

#include "game/ui/Controls.h"

namespace game {
namespace {

constexpr double kPlateY = 13;
constexpr Millis kPartFade = 200ms;
constexpr Millis kBlinkInterval = 2000ms;

std::string_view sequenceOf(Emotion emotion) {
  // Indexed by the enum's value, so the order has to match Emotion: chew is 3 and gives "chew".
  constexpr std::string_view kNames[] = {"normal", "angry", "annoyed", "chew", "happy", "blink"};
  return kNames[static_cast<int>(emotion)];
}

/// Lets go of a part at once, and removes it when the tween is over.
template <class Part>
void dismiss(Ref<Part>& part, engine::TweenParams params) {
  const Ref<Part> leaving = std::exchange(part, {});
  if (!leaving) return;
  leaving->name.clear();
  // The tween holds its own ref, since the member no longer points to the part. This replaces an
  // onComplete given by the caller.
  params.onComplete = [leaving] { leaving.remove(); };
  leaving->tweenTo(std::move(params));
}

}  // namespace

FriendView::FriendView(engine::Stage& stage) : Fluent(stage) {
  scaled(0.8);
}

FriendView& FriendView::drawNonFriend(std::string_view kind) {
  customerData_ = customerMapper(stage().assets, kind);
  drawBodyAndHead();
  // The hair takes the head's position, so the head must be placed first.
  if (customerData_.hair) add<Image>(customerData_.hair).at(friendHead_->position()).toBack();
  showWalkInHand();
  return *this;
}

FriendView& FriendView::drawBoss(std::string_view kind) {
  customerData_ = bossMapper(stage().assets, kind);
  bossBody_ = drawBodyAndHead().withAlpha(0);
  shadow_ = add<Image>(customerData_.shadow).anchored(anchor::bottom);
  badShadow_ = add<Image>(customerData_.badShadow).anchored(anchor::bottom).withAlpha(0);
  shadow_->runThroughPauses();
  badShadow_->runThroughPauses();
  return *this;
}

Image& FriendView::drawBodyAndHead() {
  auto& body = add<Image>(customerData_.body).anchored(anchor::bottom);
  // The body stands on y 0 and up is negative: a body 100 high puts the head at 10 - 150 = -140.
  friendHead_ = add<Sprite>(customerData_.seqData).at(0, 10 - 1.5 * body.height());
  friendHead_->runThroughPauses();
  return body;
}

void FriendView::setEmotion(Emotion emotion) {
  const std::string_view sequence = sequenceOf(emotion);
  // Otherwise the timer of an earlier blink or annoyed face would go on playing over the new one.
  cancelEmotionTimer();
  if (emotion == Emotion::blink || emotion == Emotion::annoyed) {
    angryHand_.remove();
    friendHead_->setSequence(sequence);
    emotionTimer_ = friendHead_->every(kBlinkInterval, [this, sequence] { friendHead_->play(sequence); });
    return;
  }
  if (emotion == Emotion::angry) {
    showPart(angryHand_, customerData_.angryHand, 30);
    walkInHand_.remove();
    hideHandOnTable();
  } else {
    angryHand_.remove();
    showWalkInHand();
    showHandOnTable();
  }
  friendHead_->play(sequence);
}

void FriendView::showOrderBalloon(std::string_view imgName) {
  hideOrderBalloon(1000ms);
  balloon_ = add<Group>().at(45, -100).scaled(0.9).named("balloon");
  balloon_->add<Image>(gameUiFrame(*this, "orderBalloon"));
  addDishPicture(*balloon_, imgName).scaled(0.36).at(0, -3);
  // At the last seat of a narrow screen it would be cut off.
  balloon_->x -= std::max(0.0, balloon_->contentBounds().right + 1 - stage().screen.right()) / xScale;
}

void FriendView::hideOrderBalloon(Millis time) {
  dismiss(balloon_, {.alpha = 0, .time = time});
}

void FriendView::showHandOnTable() {
  showPart(hand_, customerData_.hand, 0);
}

void FriendView::hideHandOnTable() {
  dismiss(hand_, {.alpha = 0, .time = kPartFade});
}

void FriendView::showThumb() {
  angryHand_.remove();
  hideHandOnTable();
  showPart(thumb_, customerData_.thumb, 10);
}

void FriendView::showWalkInHand() {
  showPart(walkInHand_, customerData_.walkInHand, 30);
  if (walkInHand_) walkInHand_->toBack();
}

void FriendView::showPart(Ref<Image>& part, const Frame& frame, double height) {
  // A figure without a frame for this part simply goes without it, so callers need not check.
  if (part || !frame) return;
  part = add<Image>(frame).at(0, -height);
  part->runThroughPauses();
  part->tweenFrom({.alpha = 0, .time = kPartFade});
}

void FriendView::hideShadow() {
  if (!shadow_) return;
  // The body turns opaque at once behind the shadows, and their fading then reveals it. Only
  // drawBoss sets shadow_, so the call does nothing for other figures.
  bossBody_->alpha = 1;
  shadow_->tweenTo({.alpha = 0});
  badShadow_->tweenTo({.alpha = 0});
}

void FriendView::showBadThumbShadow() {
  if (!shadow_) return;
  shadow_->alpha = 0;
  badShadow_->alpha = 1;
}

void FriendView::drawCustomerGeta() {
  customerGeta_ = add<Image>(stage().assets.sheet(kTableItemSheet)["dish2"]).at(0, kPlateY);
  customerGeta_->runThroughPauses();
  customerGeta_->tweenFrom({.y = 60, .alpha = 0, .time = 300ms});
}

void FriendView::hideCustomerGeta() {
  dismiss(customerGeta_, {.y = 100, .alpha = 0, .time = 200ms});
}

// No ref is kept here, so taking the food away again is up to the caller.
Image& FriendView::showFoodOnTable(std::string_view imgName) {
  return addDishPicture(*this, imgName).scaled(0.2).at(0, kPlateY - 7);
}

}  // namespace game
