/*
 * Turns a kind's name into the frames and head sequences of its figure. Both mappers open the
 * kind's atlas through a `Wardrobe`, take from it what all figures share, then add the parts that
 * differ between customers and bosses. Nothing is kept here between calls, so each call looks the
 * frames up again.
 */
#include "game/scenes/play/customer/FigureMappers.h"

#include <algorithm>

namespace game {
namespace {

using Names = std::initializer_list<std::string_view>;

/// One kind's atlas, asked for frames without the kind's name in front.
class Wardrobe {
public:
  Wardrobe(engine::Assets& assets, std::string_view kind)
      : sheet_(figureSheet(assets, kind)), prefix_(std::string(kind) + "_") {}

  // A name that the atlas lacks gives an empty frame instead of a failure, so a misspelt part goes
  // missing without a word.
  Frame operator[](std::string_view part) const { return sheet_.find(prefix_ + std::string(part)).value_or(Frame{}); }

  /// What customers and bosses have in common.
  FigureRecord figure(Names happy) const {
    return {.seqData = {sequence("normal", {"normal"}), sequence("angry", {"angry"}),
                        sequence("annoyed", {"annoyed1", "annoyed2", "annoyed1"}, 300ms, 1),
                        sequence("chew", {"chew1", "chew2"}, 500ms), sequence("happy", happy, 400ms),
                        sequence("blink", {"normal", "blink1", "blink2", "blink1", "normal"}, 300ms, 1)},
            .body = sheet_[prefix_ + "body"],
            .hand = (*this)["hand"],
            .thumb = (*this)["thumb"]};
  }

private:
  engine::Sequence sequence(std::string name, Names parts, std::optional<Millis> time = {}, int loopCount = 0) const {
    std::vector<Frame> frames;
    for (const auto part : parts) frames.push_back((*this)[part]);
    // Drops the empty frames, so an atlas without blink1 and blink2 still gives a blink of two
    // normal frames.
    std::erase_if(frames, std::logical_not());
    return {std::move(name), std::move(frames), time, loopCount};
  }

  ImageSheet sheet_;
  std::string prefix_;
};

}  // namespace

ImageSheet figureSheet(engine::Assets& assets, std::string_view kind) {
  return assets.sheet("customer/customer_" + std::string(kind));
}

FigureRecord customerMapper(engine::Assets& assets, std::string_view kind) {
  const Wardrobe parts(assets, kind);
  FigureRecord figure = parts.figure({"happy1", "happy2"});
  figure.angryHand = parts["angry_hand"];
  figure.hair = parts["hair"];
  figure.walkInHand = parts["walkin_hand"];
  return figure;
}

FigureRecord bossMapper(engine::Assets& assets, std::string_view kind) {
  const Wardrobe parts(assets, kind);
  FigureRecord figure = parts.figure({"happy1"});
  // Asked for without the underscore that the customers' part has in its name.
  figure.angryHand = parts["angryhand"];
  figure.shadow = parts["shadow"];
  figure.badShadow = parts["shadow_bad"];
  return figure;
}

}  // namespace game
