/*
 * Draws a backdrop, the leaderboard at the bottom and, over them, a bar that slides in from the
 * left. The constructor chooses what the bar holds: a carousel of cards, or a friends button and a
 * play button. References that belong to the other case stay unset, so the owner must know which
 * one applies. slideOut() moves the bar alone and reports when it has gone.
 */
#include "game/scenes/social/selectHelper/SelectHelperView.h"

#include "game/config/LevelDesign.h"
#include "game/i18n/I18n.h"
#include "game/scenes/social/selectHelper/LeaderboardStrip.h"

namespace game {
namespace {

constexpr double kOffScreenX = -400;

/// The current card covers only the rims of its neighbours, and none of their prices.
constexpr double kCardSpacing = 80;
constexpr double kAsideScale = 0.8;
constexpr Millis kFocusTime = 100ms;

/// As high as its mask, since the photos' frames stand out above the cards.
constexpr Vec2 kStripSize{348, 168};

}  // namespace

SelectHelperView::SelectHelperView(engine::Stage& stage, const I18n& i18n, const LevelDesign& levelDesign,
                                   const Content& content, const ProfilePictures& pictures)
    : Fluent(stage), sheet_(stage.assets.sheet(kHelperSheet)) {
  const engine::Screen& screen = stage.screen;
  addDimLayer(*this, 100 / 255.0);

  auto& leaderboard = add<LeaderboardStrip>(i18n, content.leaderboardData, content.isFacebookLogin, pictures);
  leaderboard.at(screen.center().x, screen.height - LeaderboardStrip::kHeight / 2);
  // It rises from one full height lower, where it lies wholly below the screen's edge.
  leaderboard.tweenFrom({.y = leaderboard.y + LeaderboardStrip::kHeight, .ease = Ease::outElastic});

  renderHelper(i18n);
  if (content.helpers.empty()) {
    renderFriendsBtn(i18n, content.isFacebookLogin, levelDesign.facebookLoginReward);
    renderPlayBtn(i18n);
  } else {
    renderCards(content.helpers, levelDesign, pictures);
  }
}

void SelectHelperView::slideOut(std::function<void()> onDone) {
  helperGroup_->tweenTo({.x = kOffScreenX, .time = 200ms, .ease = Ease::inBack, .onComplete = std::move(onDone)});
}

void SelectHelperView::renderHelper(const I18n& i18n) {
  const engine::Screen& screen = stage().screen;
  helperGroup_ = add<Group>().at(screen.center().x, 0.4 * screen.height - 3);
  helperGroup_->add<Image>(sheet_["helper_bar"]);
  addBoardTitle(*helperGroup_, i18n("selectfriends"), 250, 20).at(0, -90);
  helperGroup_->add<Image>(sheet_["sushi_icon"]).at(-162, -96).rotated(-12);
  // The place set above is where this ends; it only starts from off the screen.
  helperGroup_->tweenFrom({.x = kOffScreenX, .time = 600ms, .ease = Ease::outElastic});
}

void SelectHelperView::renderCards(const std::vector<HelperRecord>& helpers, const LevelDesign& levelDesign,
                                   const ProfilePictures& pictures) {
  const int count = static_cast<int>(helpers.size());
  scrollView = helperGroup_->add<Carousel>(Box::around({0, 18}, kStripSize), kCardSpacing, count);
  scrollView->masked("assets/images/main/mask/helperMask.png");
  for (int index = 0; index < count; ++index) {
    auto& card = scrollView->content().add<HelperCard>(helpers[index], levelDesign, pictures);
    // Each new card goes behind the earlier ones, so at rest a card overlaps its right-hand
    // neighbour until focusCard() brings another to the front.
    card.at(scrollView->centerOf(index), kStripSize.y / 2).scaled(kAsideScale).named("helperCard").toBack();
    // Kept in step with the carousel's positions, since the handlers below use its index to look
    // up the card.
    cards.emplace_back(card);
  }
  scrollView->unfocused.connect(
      *this, [this](int index) { cards[index]->tweenTo({.scale = kAsideScale, .time = kFocusTime}); });
  scrollView->focused.connect(*this, [this](int index) { focusCard(index); });
  // Comes after both connections, so that a change of focus it causes reaches the handlers.
  scrollView->slideTo(0, 0ms);
}

// Only the growing is undone when the focus leaves; the card keeps its place in front until
// another is focused.
void SelectHelperView::focusCard(int index) {
  cards[index]->tweenTo({.scale = 1, .time = kFocusTime});
  cards[index]->toFront();
}

// Sets either inviteBtn or loginFacebookBtn, and the owner tells from this which one to arm.
void SelectHelperView::renderFriendsBtn(const I18n& i18n, bool isFacebookLogin, int facebookLoginReward) {
  auto& friends = helperGroup_->add<FacebookButton>().at(0, -6);
  if (isFacebookLogin) {
    addText(*friends.caption, i18n("invitefriends"), primary(20).fitted(FacebookButton::kCaptionWidth));
    inviteBtn = friends.button->named("inviteBtn");
  } else {
    renderFacebookLoginRewardText(*friends.caption, i18n, facebookLoginReward, FacebookButton::kCaptionWidth);
    loginFacebookBtn = friends.button->named("loginFacebookBtn");
  }
}

void SelectHelperView::renderPlayBtn(const I18n& i18n) {
  const engine::Screen& screen = stage().screen;
  // The group does the sliding and the button the bouncing, so the two animations do not work on
  // the same object.
  auto& place = helperGroup_->add<Group>().at(screen.visibleWidth(), 62);
  playBtn = addButton(place, sheet_, "btn_helper", "btn_helper_click", i18n("play"), primary(18)).named("playBtn");
  playBtn->scaled(0.8);
  setJellyBounce(*playBtn);
  // Sets off after 500 ms and arrives at 900, when the bar, which takes 600, is already in place.
  place.tweenTo({.x = 0, .time = 400ms, .delay = 500ms});
}

}  // namespace game
