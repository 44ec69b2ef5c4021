/*
 * Gathers one document for each distinct original, digests it, and draws to PNG only those whose
 * digest the cache lacks. The constructor does all of this, digests first, since the cache entries
 * are named by them. Later lookups go from a picture to its original, from there to the digest and
 * on to the cached file.
 */
#include "baker/picture/Studio.h"

#include <algorithm>

#include "baker/base/BakeError.h"
#include "baker/base/Jobs.h"
#include "baker/picture/Canvas.h"
#include "baker/source/Gatherer.h"
#include "baker/source/Library.h"

namespace baker {
namespace {

/// Raise this when the same document is to give other pixels.
constexpr std::string_view kEdition = "picture 1";

void blaming(const Picture& picture, const std::function<void()>& work) {
  try {
    work();
  } catch (const BakeError& error) {
    throw BakeError(picture.origin + ": " + picture.fullName() + ": " + error.what());
  }
}

}  // namespace

Studio::Studio(const Library& library, const Cache& cache, const std::vector<const Picture*>& pictures,
               std::ostream& log)
    : library_(library), cache_(cache) {
  std::vector<const Picture*> originals;
  for (const auto* picture : pictures) {
    const auto& original = library.original(*picture);
    // Every key goes in here, on one thread, so that the parallel jobs below only fill values of
    // their own and never alter the map.
    if (digests_.emplace(&original, "").second) originals.push_back(&original);
  }
  inParallel(originals.size(), [&](std::size_t index) {
    const auto& picture = *originals[index];
    blaming(picture, [&] {
      // The flag decides whether an empty result passes, so a cached picture that was allowed to
      // be empty cannot stand in for one that is not.
      const auto terms = std::string(kEdition) + (picture.mayBeEmpty ? " may be empty" : "");
      digests_.at(&picture) = digestOf(gatherDocument(picture, library) + terms);
    });
  });

  std::erase_if(originals, [&](const auto* picture) { return cache.has(digest(*picture) + ".png"); });
  // The largest first, so that no core is left alone with a backdrop at the end.
  std::ranges::stable_sort(originals, std::greater(),
                           [](const auto* picture) { return picture->size.width * picture->size.height; });
  const auto job = [&](std::size_t index) { blaming(*originals[index], [&] { render(*originals[index]); }); };
  inParallel(originals.size(), job, "Drawing pictures", log);
}

const std::string& Studio::digest(const Picture& picture) const {
  return digests_.at(&library_.original(picture));
}

void Studio::render(const Picture& picture) const {
  const auto entry = digest(picture) + ".png";
  cache_.ensure(entry, [&] {
    const auto bitmap = renderSvg(gatherDocument(picture, library_), picture.size * kMasterScale);
    // Checked before the write, so that an empty picture never enters the cache.
    if (!picture.mayBeEmpty && !bitmap.visibleCells(1)) throw BakeError("the picture is empty");
    cache_.write(entry, bitmap.toPng());
  });
}

}  // namespace baker
