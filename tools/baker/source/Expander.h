#pragma once

namespace baker {

class Library;
class Tables;
struct Source;

/// Carries out the loops, conditions, calls and values of a source, and notes its pieces, pictures and atlases.
void expandSource(Source& source, const Library& library, Tables& tables);

}  // namespace baker
