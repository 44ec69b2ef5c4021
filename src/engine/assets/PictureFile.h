#pragma once

#include "engine/assets/TextureSource.h"
#include "engine/base/Geometry.h"

namespace engine {

/// A PNG file with its "@2" and "@4" variants beside it.
class PictureFile : public TextureSource {
public:
  PictureFile(std::string file, double lowestDensity) : file_(std::move(file)), lowestDensity_(lowestDensity) {}

  Bitmap pixels(double density) const override;
  double lowestDensity() const override { return lowestDensity_; }
  bool isWorthKeeping() const override { return true; }

private:
  std::string file_;
  double lowestDensity_;
};

/// A picture that shows what it is laid over where it is white, and hides it where it is black or transparent.
class Mask : public PictureFile {
public:
  explicit Mask(std::string file);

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
