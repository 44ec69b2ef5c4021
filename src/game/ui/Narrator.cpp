/*
 * Puts a figure together from one sheet: a body picture with three sprites, the face and two
 * hands, placed by fixed offsets. The sequence names given here are the ones that the emotion and
 * hand setters play.
 */
#include "game/ui/Narrator.h"

#include <cctype>

namespace game {
namespace {

using Sequences = std::vector<engine::Sequence>;

// Derozid and DEROZID both give sensei/sensei_derozid, which is also the sheet for a name that has
// none.
ImageSheet figureSheet(engine::Assets& assets, std::string_view senseiName) {
  std::string name = "sensei/sensei_";
  // The letters are read as unsigned char because std::tolower is undefined for negative values.
  for (const unsigned char letter : senseiName) name += static_cast<char>(std::tolower(letter));
  return assets.sheet(assets.sheetExists(name) ? name : "sensei/sensei_derozid");
}

Sequences faceSequences(const ImageSheet& sheet) {
  return {{"blink", {sheet["normal"], sheet["blink"], sheet["normal"]}},
          {"angry", {sheet["angry"]}},
          {"disgust", {sheet["disgust"]}},
          {"headache", {sheet["headache"]}},
          {"laugh", {sheet["laugh1"], sheet["laugh2"]}, 300ms},
          {"nodding", {sheet["nodding1"], sheet["nodding1"]}, 1000ms},
          {"problem", {sheet["problem"]}, 300ms, 1}};
}

// The side is a prefix of the frame names alone, so both hands answer to the same sequence names.
Sequences handSequences(const ImageSheet& sheet, const std::string& side) {
  return {{"fist", {sheet[side + "_fist"]}},
          {"good", {sheet[side + "_good"]}},
          {"rest", {sheet[side + "_hand"]}},
          {"intro", {sheet[side + "_intro"]}},
          {"scratching", {sheet[side + "_scratching1"], sheet[side + "_scratching2"]}}};
}

}  // namespace

Narrator::Narrator(engine::Stage& stage, std::string_view senseiName) : Fluent(stage) {
  const ImageSheet sheet = figureSheet(stage.assets, senseiName);
  add<Image>(sheet["body"]);
  face_ = add<Sprite>(faceSequences(sheet)).at(0, -90);
  leftHand_ = add<Sprite>(handSequences(sheet, "left")).at(-62, -23);
  rightHand_ = add<Sprite>(handSequences(sheet, "right")).at(64, -22);
}

}  // namespace game
