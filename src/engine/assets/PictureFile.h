#pragma once

#include <functional>
#include <string>

#include "engine/assets/TextureSource.h"
#include "engine/base/Geometry.h"

namespace engine {

/// Told of a picture file that is there and cannot be read, and why.
using Unreadable = std::function<void(const std::string& file, const std::string& problem)>;

/// A PNG file with its "@2" and "@4" variants beside it. One that cannot be read is drawn as nothing.
class PictureFile : public TextureSource {
public:
  PictureFile(std::string file, double lowestDensity, Unreadable unreadable = {})
      : file_(std::move(file)), lowestDensity_(lowestDensity), unreadable_(std::move(unreadable)) {}

  Bitmap pixels(double density) const override;
  double lowestDensity() const override { return lowestDensity_; }
  bool isWorthKeeping() const override { return true; }

private:
  std::optional<Bitmap> load(const std::string& file) const;

  std::string file_;
  double lowestDensity_;
  Unreadable unreadable_;
};

/// A picture that shows what it is laid over where it is white, and hides it where it is black or transparent.
class Mask : public PictureFile {
public:
  explicit Mask(std::string file, Unreadable unreadable = {});

  Bitmap pixels(double density) const override;

  /// The mask's area, around its centre.
  Box bounds() const { return Box::around({}, {base_.width, base_.height}); }

  /// Whether a point, measured from the mask's centre, is shown.
  bool shows(Vec2 point) const;

  /// The part that is shown, when that is a plain rectangle. Such a mask is a clip and costs nothing to draw.
  const std::optional<Box>& window() const { return window_; }

private:
  Bitmap base_;
  std::optional<Box> window_;
};

}  // namespace engine
