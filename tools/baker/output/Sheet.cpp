/*
 * Builds the page of an atlas and describes it in JSON. The constructor cuts each picture to the
 * part worth keeping, packs these parts, pastes them on a page at the master scale, and then lets
 * frames that equal another one share its place. descriptor() only reads the finished result and
 * converts it to the scale asked for, so it can be called for several scales.
 */
#include "baker/output/Sheet.h"

#include <fmt/format.h>

#include <algorithm>

#include "baker/base/BakeError.h"
#include "baker/output/Packing.h"
#include "baker/picture/Studio.h"
#include "baker/source/Library.h"

namespace baker {
namespace {

constexpr Box kPlaceholderPart{0, 0, 3, 3};
constexpr Size kPlaceholderMasterSize{10, 10};

/// A picture of its own on the page.
struct Cutting {
  std::string name;
  Bitmap bitmap;
  Box part;  ///< What is left of it after trimming, in units.
  Size masterSize;
  bool plain = false;
};

Cutting cut(const Picture& frame, const Studio& studio) {
  auto bitmap = studio.bitmap(frame);
  const Box whole{0, 0, frame.size.width, frame.size.height};
  // A picture with nothing visible still keeps one cell, since it needs a place on the page.
  const auto part = frame.trim ? bitmap.visibleCells(kMasterScale).value_or(Box{0, 0, 1, 1}) : whole;
  // The display size changes only the size that is reported, not the pixels that are cut.
  const auto shown = frame.display == Size() ? frame.size : frame.display;
  return {frame.name, std::move(bitmap), part, shown * kMasterScale, frame.plain};
}

std::vector<Cutting> cuttingsOf(const AtlasHeader& atlas, const std::vector<const Picture*>& frames,
                                const Studio& studio) {
  std::vector<Cutting> cuttings;
  // Without a name of its own the atlas gets 0_dummy1 and 0_dummy2.
  for (const char number : {'1', '2'}) {
    cuttings.push_back({(atlas.placeholder.empty() ? "0_dummy" : atlas.placeholder) + number,
                        Bitmap(kPlaceholderPart.size() * kMasterScale), kPlaceholderPart, kPlaceholderMasterSize});
  }
  for (const auto* frame : frames) {
    // Frame numbers follow the byte order of the names, so this keeps 1 and 2 for the
    // placeholders. Frames that share a place are checked too, as they are numbered like the
    // others.
    if (frame->name <= cuttings[1].name) {
      throw BakeError(frame->origin + ": " + frame->name + " must sort after the placeholder " + cuttings[1].name);
    }
    if (frame->same.empty()) cuttings.push_back(cut(*frame, studio));
  }
  return cuttings;
}

}  // namespace

Sheet::Sheet(const AtlasHeader& atlas, const std::vector<const Picture*>& frames, const Library& library,
             const Studio& studio) {
  const auto cuttings = cuttingsOf(atlas, frames, studio);
  std::vector<Size> sizes;
  for (const auto& cutting : cuttings) sizes.push_back(cutting.part.size());
  const auto packing = pack(sizes, atlas.page);

  page_ = Bitmap(packing.page * kMasterScale);
  // pack() keeps the order of the sizes, so one index serves both lists.
  for (std::size_t index = 0; index < cuttings.size(); ++index) {
    const auto& [name, bitmap, part, masterSize, plain] = cuttings[index];
    const auto place = packing.places[index];
    // Each picture fills its half of the gutter with its own edge, so that filtered tiles join without seams.
    page_.paste(bitmap, part * kMasterScale, place.x * kMasterScale, place.y * kMasterScale,
                kGutter / 2 * kMasterScale);
    frames_[name] = {place, part.x, part.y, masterSize, plain};
  }
  // Runs after the loop above, because it copies records that have to exist by then; at() throws
  // if the original has no frame on this page.
  for (const auto* frame : frames) {
    if (frame->same.empty()) continue;
    const auto& original = library.original(*frame);
    auto& shared = frames_[frame->name] = frames_.at(original.name);
    if (frame->size == Size()) continue;
    // Centres the shared pixels in the frame's own size: if the frame is 20 wide and the original
    // 16, sourceX grows by 2. A smaller frame could push it below zero, hence the limit.
    shared.sourceX = std::max(0, shared.sourceX + (frame->size.width - original.size.width) / 2);
    shared.sourceY = std::max(0, shared.sourceY + (frame->size.height - original.size.height) / 2);
    shared.masterSize = frame->size * kMasterScale;
    // The source fields now differ from those of the original, so they have to be written.
    shared.plain = false;
  }
}

std::string Sheet::descriptor(int scale) const {
  // Rounds to the nearest whole pixel. With a master scale of 4, the placeholder's 10 pixels
  // become (10 + 2) / 4 = 3 at scale 1 and (20 + 2) / 4 = 5 at scale 2.
  const auto atScale = [scale](int pixels) { return (pixels * scale + kMasterScale / 2) / kMasterScale; };
  std::vector<std::string> records;
  std::vector<std::string> index;
  for (const auto& [name, frame] : frames_) {
    const auto place = frame.place * scale;
    auto record =
        fmt::format(R"({{"x": {}, "y": {}, "width": {}, "height": {})", place.x, place.y, place.width, place.height);
    if (!frame.plain) {
      record +=
          fmt::format(R"(, "sourceX": {}, "sourceY": {}, "sourceWidth": {}, "sourceHeight": {})", frame.sourceX * scale,
                      frame.sourceY * scale, atScale(frame.masterSize.width), atScale(frame.masterSize.height));
    }
    records.push_back(record + "}");
    // The record has just been added, so the numbers start at 1.
    index.push_back(fmt::format(R"("{}": {})", name, records.size()));
  }
  return fmt::format(R"({{
  "sheet": {{
    "frames": [
      {}
    ],
    "sheetContentWidth": {},
    "sheetContentHeight": {}
  }},
  "frameIndex": {{
    {}
  }}
}}
)",
                     fmt::join(records, ",\n      "), atScale(page_.size().width), atScale(page_.size().height),
                     fmt::join(index, ",\n    "));
}

}  // namespace baker
