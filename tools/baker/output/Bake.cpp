/*
 * Bakes the library's pictures into image files and atlas descriptors, by way of a cache. bake()
 * lists the products, hashes a recipe for each into a digest, makes those that the cache lacks,
 * and then brings the output files up to date from the cache. The digest links these steps: it
 * names the cache entries, so it has to be set before anything is made or read.
 */
#include "baker/output/Bake.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>

#include "baker/base/BakeError.h"
#include "baker/base/Jobs.h"
#include "baker/output/Sheet.h"
#include "baker/picture/Studio.h"
#include "baker/source/Library.h"

namespace baker {
namespace {

/// Raise this when the same pictures are to give other files.
constexpr std::string_view kEdition = "product 3";

struct Resolution {
  int scale;
  std::string_view suffix;
};
// make() shrinks the master by the whole number kMasterScale / scale, so each scale has to divide
// kMasterScale.
constexpr std::array<Resolution, 3> kResolutions{{{1, ""}, {2, "@2"}, {4, "@4"}}};

/// An atlas or a single image: one set of output files.
struct Product {
  std::string path;  ///< From the output folder, without an ending.
  std::optional<AtlasHeader> atlas;
  std::vector<const Picture*> pictures;
  // Empty until bake() sets it. The path is not part of it, so products with equal recipes share
  // their cache entries.
  std::string digest;

  /// In the order in which they are made.
  std::vector<std::string> endings() const {
    std::vector<std::string> endings;
    for (const auto& resolution : kResolutions) {
      if (atlas) endings.push_back(fmt::format("{}.json", resolution.suffix));
      endings.push_back(fmt::format("{}.png", resolution.suffix));
    }
    return endings;
  }

  // Stands for the whole set: make() writes in the order of endings(), so once this entry is there
  // the earlier ones have been written too. The two orders have to change together.
  std::string lastEntry() const { return digest + endings().back(); }
};

std::vector<Product> productsOf(const Library& library, const std::string& prefix) {
  std::vector<Product> products;
  for (const auto& [name, atlas] : library.atlases()) {
    auto frames = library.pictures(name + "/");
    // The name prefix can also match pictures that belong to another atlas or to none.
    std::erase_if(frames, [&atlas = atlas](const auto* frame) { return frame->atlas != atlas.name; });
    const auto isWanted = [&](const auto* frame) { return frame->fullName().starts_with(prefix); };
    // One matching frame selects the atlas with all its frames, because a page is packed as a
    // whole. Without a prefix even an atlas with no frames is kept.
    if (prefix.empty() || std::ranges::any_of(frames, isWanted)) products.push_back({"sheets/" + name, atlas, frames});
  }
  for (const auto* picture : library.pictures(prefix)) {
    if (picture->atlas.empty()) products.push_back({picture->fullName(), std::nullopt, {picture}});
  }
  return products;
}

// Whatever changes the output files has to show up here, or an old cache entry would be taken for
// the new result.
std::string recipeOf(const Product& product, const Studio& studio) {
  std::string recipe(kEdition);
  if (const auto& atlas = product.atlas) {
    recipe += fmt::format(" atlas {} {} {}", atlas->page.width, atlas->page.height, atlas->placeholder);
  }
  for (const auto* picture : product.pictures) {
    recipe += fmt::format("\n{} {} {} {} {} {} {} {} {}", picture->name, studio.digest(*picture), picture->same,
                          picture->trim, picture->plain, picture->size.width, picture->size.height,
                          picture->display.width, picture->display.height);
  }
  return recipe;
}

void make(const Product& product, const Library& library, const Studio& studio, const Cache& cache) {
  std::optional<Sheet> sheet;
  if (product.atlas) sheet.emplace(*product.atlas, product.pictures, library, studio);
  const auto master = sheet ? sheet->page() : studio.bitmap(*product.pictures.front());
  for (const auto& [scale, suffix] : kResolutions) {
    const auto stem = product.digest + std::string(suffix);
    if (sheet) cache.write(stem + ".json", sheet->descriptor(scale));
    const bool isRendered = !sheet && scale == kMasterScale;
    cache.write(stem + ".png",
                isRendered ? studio.png(*product.pictures.front()) : master.shrunk(kMasterScale / scale).toPng());
  }
}

// Takes the list by value, since it drops the finished products while bake() still needs them all
// for the output folder.
void makeMissing(std::vector<Product> products, const Library& library, const Studio& studio, const Cache& cache,
                 std::ostream& log) {
  std::erase_if(products, [&](const Product& product) { return cache.has(product.lastEntry()); });
  const auto job = [&](std::size_t index) {
    const auto& product = products[index];
    try {
      cache.ensure(product.lastEntry(), [&] { make(product, library, studio, cache); });
    } catch (const BakeError& error) {
      throw BakeError(product.path + ": " + error.what());
    }
  };
  inParallel(products.size(), job, "Packing atlases and images", log);
}

// Needs the complete list of products: after a bake with a prefix, the files of those left out
// would count as orphans.
void removeOrphans(const std::vector<Product>& products, const Path& out) {
  std::set<Path> wanted;
  for (const auto& product : products) {
    for (const auto& ending : product.endings()) wanted.insert(out / (product.path + ending));
  }
  for (const auto* folder : {"sheets", "images"}) removeAllBut(wanted, out / folder);
}

}  // namespace

void bake(const Library& library, const Cache& cache, const Path& out, const std::string& prefix, std::ostream& log) {
  if (!library.faults().empty()) throw BakeError(library.faults());
  auto products = productsOf(library, prefix);
  if (products.empty() && !prefix.empty()) throw BakeError("no picture's name starts with " + prefix);

  std::vector<const Picture*> pictures;
  for (const auto& product : products)
    pictures.insert(pictures.end(), product.pictures.begin(), product.pictures.end());
  // The Studio comes before the digests, because recipeOf() asks it for the digest of each
  // picture.
  const Studio studio(library, cache, pictures, log);
  for (auto& product : products) product.digest = digestOf(recipeOf(product, studio));
  makeMissing(products, library, studio, cache, log);

  inParallel(products.size(), [&](std::size_t index) {
    const auto& product = products[index];
    for (const auto& ending : product.endings()) {
      updateFile(out / (product.path + ending), cache.read(product.digest + ending));
    }
  });
  if (prefix.empty()) removeOrphans(products, out);
}

}  // namespace baker
