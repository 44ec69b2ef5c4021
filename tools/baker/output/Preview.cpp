/*
 * Draws the whole body of a source as one picture, with the pictures it refers to embedded as PNG
 * images. preview() gathers the body into a document of its own, embedPictures() rewrites the
 * references in it, and the result is written back to text for renderSvg(). The source's own tree
 * is not the one that gets edited.
 */
#include <glib.h>

#include <cmath>

#include "baker/base/BakeError.h"
#include "baker/output/Proofs.h"
#include "baker/picture/Canvas.h"
#include "baker/picture/Studio.h"
#include "baker/source/Gatherer.h"
#include "baker/source/Library.h"

namespace baker {
namespace {

std::string dataAddress(const std::string& png) {
  g_autofree char* digits = g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size());
  return std::string("data:image/png;base64,") + digits;
}

/// Sets an attribute unless it is there, and returns its value.
double settle(pugi::xml_node node, const char* name, double otherwise) {
  if (!node.attribute(name)) node.append_attribute(name) = otherwise;
  return node.attribute(name).as_double();
}

/// Turns a `<picture>` into an `<image>` around the same centre.
void embed(pugi::xml_node node, Size size, const std::string& png) {
  node.set_name("image");
  // The x and y of a `<picture>` mean its centre, those of an `<image>` its corner: x = 50 with
  // width = 20 gives 40. settle() also makes sure that the attributes exist, as the assignments
  // below would do nothing without them.
  const double left = settle(node, "x", 0) - settle(node, "width", size.width) / 2;
  const double top = settle(node, "y", 0) - settle(node, "height", size.height) / 2;
  node.attribute("x") = left;
  node.attribute("y") = top;
  // Lets the image fill the given width and height even if their proportions differ from the
  // picture's.
  node.append_attribute("preserveAspectRatio") = "none";
  node.append_attribute("href") = dataAddress(png).c_str();
}

void embedPictures(pugi::xml_node document, const Library& library, const Cache& cache, std::ostream& log) {
  const auto places = document.select_nodes("//picture");
  std::vector<const Picture*> pictures;
  for (const auto& place : places) {
    // Adds one entry for each place, repeats included, so that both lists share their index below.
    pictures.push_back(&library.original(library.picture(place.node().attribute("of").value())));
  }
  const Studio studio(library, cache, pictures, log);
  for (std::size_t index = 0; index < pictures.size(); ++index) {
    embed(places[index].node(), pictures[index]->size, studio.png(*pictures[index]));
  }
}

// Collects the pieces in which pugixml hands over its output.
struct TextWriter : pugi::xml_writer {
  void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }

  std::string text;
};

}  // namespace

Bitmap preview(const Library& library, const Cache& cache, const Source& source, double scale, std::ostream& log) {
  const auto body = source.expanded.child("svg");
  const Size size{body.attribute("width").as_int(), body.attribute("height").as_int()};
  // A missing attribute reads as 0 and is caught here as well.
  if (size.width < 1 || size.height < 1) throw BakeError(source.name + ": a preview needs a width and a height");

  pugi::xml_document document;
  const Picture whole{.size = size, .centred = false, .source = &source, .content = body};
  document.load_string(gatherDocument(whole, library).c_str());
  embedPictures(document.root(), library, cache, log);
  TextWriter writer;
  // Raw format adds no line breaks or indentation, which could show up as spaces in drawn text.
  document.save(writer, "", pugi::format_raw);
  return renderSvg(writer.text, {int(std::ceil(size.width * scale)), int(std::ceil(size.height * scale))});
}

}  // namespace baker
