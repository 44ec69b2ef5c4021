#pragma once

#include "game/scenes/play/customer/FigureMappers.h"

namespace game {

enum class Emotion { normal, angry, annoyed, chew, happy, blink };

/// The figure of a customer or a boss, with its plate and its order. Its origin is the bottom centre of the body.
/// To only show one: `parent.add<FriendView>().drawNonFriend("fatto").at(x, y)`.
class FriendView : public engine::Fluent<FriendView, Group> {
public:
  explicit FriendView(engine::Stage& stage);

  /// An ordinary customer, a weekly boss or the special boss.
  FriendView& drawNonFriend(std::string_view kind);

  /// A normal boss, of whom only the head shows until `hideShadow`.
  FriendView& drawBoss(std::string_view kind);

  /// A figure that has no such face keeps the one it has.
  void setEmotion(Emotion emotion);
  void cancelEmotionTimer() { emotionTimer_.cancel(); }

  void showOrderBalloon(std::string_view imgName);
  void hideOrderBalloon(Millis time = 400ms);

  void showHandOnTable();
  void hideHandOnTable();
  void showThumb();

  void hideShadow();
  void showBadThumbShadow();

  void drawCustomerGeta();
  void hideCustomerGeta();
  Image& showFoodOnTable(std::string_view imgName);

private:
  Image& drawBodyAndHead();
  void showWalkInHand();
  void showPart(Ref<Image>& part, const Frame& frame, double height);

  FigureRecord customerData_;
  Ref<Sprite> friendHead_;
  Ref<Image> bossBody_, shadow_, badShadow_;
  Ref<Image> hand_, angryHand_, walkInHand_, thumb_, customerGeta_;
  Ref<Group> balloon_;
  engine::Timer emotionTimer_;
};

}  // namespace game
