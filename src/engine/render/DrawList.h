#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class TextureSource;
struct Layer;

/// A corner of a triangle, in pixels of its target. The colour is premultiplied.
struct Vertex {
  float x, y;
  std::uint8_t r, g, b, a;
  float u, v;

  bool operator==(const Vertex&) const = default;
};

/// What triangles are filled with: a source at a density, a layer, or plain colour when both are null.
struct TextureRef {
  const TextureSource* source = nullptr;
  double density = 1;
  const Layer* layer = nullptr;

  bool operator==(const TextureRef&) const = default;
};

/// How a batch is combined with its target. Adding needs no mode: it is `over` with an alpha of zero.
enum class Composite { over, screen, mask };

/// Triangles that are drawn with one call.
struct Batch {
  TextureRef texture;
  Composite composite = Composite::over;
  int count = 0;

  bool operator==(const Batch&) const = default;
};

/// Everything that is drawn onto one target, in order.
struct DrawList {
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;

  bool operator==(const DrawList&) const = default;

  void clear() {
    vertices.clear();
    batches.clear();
  }
};

/// A part of the tree that is drawn off the screen first. It is drawn anew only when its list has changed.
struct Layer {
  int width = 0;
  int height = 0;
  DrawList list;
  DrawList previousList;
  bool hasChanged = true;
  bool isUsed = false;

  /// Keeps the sources of `list` in being, so that an equal address in the next frame means the same picture.
  std::vector<std::shared_ptr<const TextureSource>> sources;
};

}  // namespace engine
