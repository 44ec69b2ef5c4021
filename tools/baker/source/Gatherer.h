#pragma once

#include <string>

namespace baker {

class Library;
struct Picture;

/// A self-contained SVG document of a picture: its content and just the pieces and style rules that it uses. Ids
/// are numbered in order of use, so the text changes only when something in the picture does.
std::string gatherDocument(const Picture& picture, const Library& library);

}  // namespace baker
