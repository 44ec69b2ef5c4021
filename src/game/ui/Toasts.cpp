/*
 * Builds each message as a group with its text and a dark box, and keeps no list of its own: shown
 * reads the layer's children.
 */
#include "game/ui/Toasts.h"

#include "game/ui/Controls.h"

namespace game {
namespace {

constexpr Millis kReadingTime = 2300ms;
constexpr Vec2 kPadding{10, 4};
constexpr double kScreenMargin = 30;

}  // namespace

Group& Toasts::showToast(std::string text, Millis fade) {
  Group& toast = showLastingToast(std::move(text));
  // With the default fade of 300 ms, fading starts after 2600 ms and the toast is removed at 2900
  // ms.
  toast.tweenTo({.alpha = 0, .time = fade, .delay = kReadingTime + fade, .onComplete = [&toast] { toast.remove(); }});
  return toast;
}

Group& Toasts::showLastingToast(std::string text) {
  const engine::Screen& screen = layer_->stage().screen;
  // Named before the text is moved away below, since shown reads this name.
  auto& toast = layer_->add<Group>().at(screen.center()).named(text);
  const Style style = primary(20, rgb(250, 204, 46)).embossed();
  auto& toastText = addText(toast, std::move(text), style);
  const double room = screen.width - 2 * kScreenMargin;
  if (toastText.width() > room) toastText.setStyle(style.wrapped(room, screen.height / 2));
  // Added after the text, whose final size it needs, and so sent behind it.
  toast.add<Rectangle>(toastText.localBounds().size() + kPadding * 2, rgb(0, 0, 0, 160)).rounded(6).toBack();
  return toast;
}

std::vector<std::string> Toasts::shown() const {
  std::vector<std::string> texts;
  for (const auto& toast : layer_->children()) texts.push_back(toast->name);
  return texts;
}

}  // namespace game
