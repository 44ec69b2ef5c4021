/*
 * Turns asset names into files below one folder and remembers what it found. Descriptors, sizes
 * and masks are kept as long as this object, including the finding that a descriptor or size is
 * not there. Pictures are held weakly, so users share one source and it goes with the last of
 * them. Failed lookups give an empty result and a signal rather than an exception.
 */
#include "engine/assets/Assets.h"

#include <array>
#include <filesystem>
#include <fstream>

#include "engine/assets/PictureFile.h"
#include "engine/base/Error.h"

namespace engine {
namespace {

// Below its base resolution, a page's frames would bleed into each other.
constexpr double kLowestPageDensity = 1;
constexpr double kLowestImageDensity = 0.25;

/// A picture that has only the pixels it was read with.
class LoadedPicture : public TextureSource {
public:
  explicit LoadedPicture(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}

  Bitmap pixels(double density) const override {
    Bitmap bitmap = bitmap_;
    // Halves until the density reaches 1: 0.25 takes two halvings, and so does 0.3, by way of 0.6
    // and 1.2. The density must be above zero, since doubling zero gets nowhere.
    for (; density < 1; density *= 2) bitmap = bitmap.halved();
    return bitmap;
  }

  double lowestDensity() const override { return kLowestImageDensity; }

private:
  Bitmap bitmap_;
};

std::optional<Vec2> readPngSize(const std::string& file) {
  // A PNG has its width at byte 16 and its height at byte 20, so 24 bytes give the size without
  // decoding. A shorter file fails the read.
  std::array<char, 24> header{};
  if (!std::ifstream(file, std::ios::binary).read(header.data(), header.size())) return std::nullopt;
  if (std::string_view(header.data(), 4) != "\x89PNG") return std::nullopt;
  const auto bigEndian = [&](int offset) {
    unsigned value = 0;
    // The bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640. Without the cast, a byte from 128 up could
    // be negative and spoil the higher bits.
    for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(header[offset + i]);
    return value;
  };
  return Vec2{bigEndian(16), bigEndian(20)};
}

std::string sheetPath(std::string_view name, const char* ending) {
  return "assets/sheets/" + std::string(name) + ending;
}

}  // namespace

Assets::Assets(std::string folder) : folder_(std::move(folder)) {
  std::error_code error;
  if (!std::filesystem::is_directory(fileOf("assets"), error)) {
    throw FatalError("The folder " + fileOf("assets") + " with the pictures and sounds is missing.");
  }
}

ImageSheet Assets::sheet(std::string_view name) {
  auto entry = descriptors_.find(name);
  if (entry == descriptors_.end()) {
    auto descriptor = AtlasDescriptor::load(fileOf(sheetPath(name, ".json")));
    if (!descriptor) missing.emit(std::string(name));
    // An empty descriptor is stored for a missing atlas too, so `missing` names it once and the
    // file is not tried again.
    entry = descriptors_.emplace(name, std::move(descriptor).value_or(AtlasDescriptor{})).first;
  }
  return {*this, entry->first, entry->second, picture(sheetPath(name, ".png"), kLowestPageDensity)};
}

void Assets::prepare(const ImageSheet& sheet) {
  // Pages no longer held are dropped here, which keeps the list from growing with each call.
  std::erase_if(prepared_, [](const auto& page) { return page.expired(); });
  if (sheet.page_) prepared_.push_back(sheet.page_);
}

bool Assets::sheetExists(std::string_view name) const {
  std::error_code error;
  return std::filesystem::exists(fileOf(sheetPath(name, ".json")), error);
}

Frame Assets::image(std::string_view path) {
  const std::string name(path);
  if (const auto size = sizeOf(path)) return {name, picture(name, kLowestImageDensity), *size, Box::at({}, *size)};
  missing.emit(name);
  return {name};
}

std::optional<Frame> Assets::imageFromFile(const std::string& file) {
  std::string problem;
  auto bitmap = Bitmap::load(file, &problem);
  if (!bitmap) {
    if (!problem.empty()) complaint()(file, problem);
    return std::nullopt;
  }
  // Taken before the bitmap is moved into the picture below.
  const Vec2 size{bitmap->width, bitmap->height};
  return Frame{file, std::make_shared<LoadedPicture>(std::move(*bitmap)), size, Box::at({}, size)};
}

std::shared_ptr<const Mask> Assets::mask(std::string_view path) {
  if (!imageExists(path)) {
    missing.emit(std::string(path));
    return nullptr;
  }
  auto& mask = masks_[std::string(path)];
  if (!mask) mask = std::make_shared<Mask>(fileOf(path), complaint());
  return mask;
}

std::string Assets::fileOf(std::string_view path) const {
  // Refuses two dots anywhere, even within a file name, and a null character, which would cut the
  // path short for the system.
  if (path.find("..") != path.npos || path.find('\0') != path.npos) return {};
  return folder_ + "/" + std::string(path);
}

std::optional<Vec2> Assets::sizeOf(std::string_view path) {
  auto entry = sizes_.find(path);
  // A failure is remembered as well, so a file that appears later is still reported as missing.
  if (entry == sizes_.end()) entry = sizes_.emplace(path, readPngSize(fileOf(path))).first;
  return entry->second;
}

std::shared_ptr<const TextureSource> Assets::picture(const std::string& path, double lowestDensity) {
  auto& known = pictures_[path];
  auto source = known.lock();
  // While a source is alive its first `lowestDensity` stands; a later caller's value is ignored.
  if (!source) known = source = std::make_shared<PictureFile>(fileOf(path), lowestDensity, complaint());
  return source;
}

Unreadable Assets::complaint() {
  return scope_.guard([this](const std::string& file, const std::string& problem) {
    // A picture is asked for again at each size and after each download, and one word on it is enough.
    if (unreadable_.insert(file).second) unreadable.emit(file, problem);
  });
}

}  // namespace engine
