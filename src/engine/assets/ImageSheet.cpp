/*
 * Reads an atlas page's JSON descriptor and turns frame names into pictures on that page. Loading
 * gives nothing when a needed entry is missing or a frame number is out of range, so a lookup can
 * index the frames directly. It goes from name to number to record, and shares the page with the
 * frame it returns.
 */
#include "engine/assets/ImageSheet.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"

namespace engine {
namespace {

// Without the source entries a frame counts as untrimmed: its display size is its packed size, at
// offset 0.
FrameRecord readFrame(const nlohmann::json& frame) {
  const int width = frame.at("width");
  const int height = frame.at("height");
  return {frame.at("x"),
          frame.at("y"),
          width,
          height,
          frame.value("sourceX", 0),
          frame.value("sourceY", 0),
          frame.value("sourceWidth", width),
          frame.value("sourceHeight", height)};
}

}  // namespace

std::optional<AtlasDescriptor> AtlasDescriptor::load(const std::string& file) {
  try {
    // A missing file reads as empty input, on which the parser throws, so it too ends in the catch
    // below.
    const auto json = nlohmann::json::parse(std::ifstream(file));
    const auto& sheet = json.at("sheet");
    AtlasDescriptor atlas{{{}, sheet.at("sheetContentWidth"), sheet.at("sheetContentHeight")}};
    for (const auto& frame : sheet.at("frames")) atlas.sheet.frames.push_back(readFrame(frame));
    for (const auto& [name, number] : json.at("frameIndex").items()) {
      // With 3 frames, the numbers 1 to 3 pass; `find` subtracts 1 and indexes without a further
      // check.
      if (number < 1 || number > atlas.sheet.frames.size()) return std::nullopt;
      atlas.frameIndex.emplace(name, number.get<int>());
    }
    return atlas;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

std::optional<int> AtlasDescriptor::getFrameIndex(std::string_view name) const {
  const auto entry = frameIndex.find(name);
  return entry == frameIndex.end() ? std::nullopt : std::optional(entry->second);
}

Frame ImageSheet::operator[](std::string_view name) const {
  if (auto frame = find(name)) return std::move(*frame);
  // Reported as sheet/frame; the frame returned has a name but no source, so it tests false.
  assets_->missing.emit(*name_ + "/" + std::string(name));
  return {std::string(name)};
}

std::optional<Frame> ImageSheet::find(std::string_view name) const {
  const auto number = descriptor_->getFrameIndex(name);
  if (!number) return std::nullopt;
  const auto& sheet = descriptor_->getSheet();
  const FrameRecord& frame = sheet.frames[*number - 1];
  const Vec2 packedSize{frame.width, frame.height};
  // On a page 1024 wide, a frame at x 256 that is 128 wide gets the region 0.25 to 0.375.
  const auto toPage = Transform::scaling({1.0 / sheet.sheetContentWidth, 1.0 / sheet.sheetContentHeight});
  return Frame{std::string(name),
               page_,
               {frame.sourceWidth, frame.sourceHeight},
               Box::at({frame.sourceX, frame.sourceY}, packedSize),
               toPage(Box::at({frame.x, frame.y}, packedSize))};
}

}  // namespace engine
