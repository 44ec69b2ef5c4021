/*
 * Turns each score and effect into an mp3 by way of the cache, so that unchanged sources are not
 * encoded again, then clears the output folder of everything else. Jobs run in parallel, one for
 * each file, and a failure is given the file's name.
 */
#include "baker/sound/BakeSound.h"

#include <set>

#include "baker/base/BakeError.h"
#include "baker/base/Jobs.h"
#include "baker/sound/Effect.h"
#include "baker/sound/Mp3.h"
#include "baker/sound/Music.h"

namespace baker {
namespace {

/// Raise this when the same source is to give another sound.
constexpr const char* kEdition = "sound 1";

std::string mp3Of(const Path& file, const Path& soundFont, const Cache& cache) {
  const auto source = readFile(file);
  const bool isMusic = file.extension() == ".abc";
  // Only a score depends on the sound font, so another font path leaves the entries of effects
  // valid.
  const auto entry = digestOf(kEdition + (isMusic ? soundFont.string() : "") + source) + ".mp3";
  cache.ensure(entry, [&] {
    cache.write(entry, isMusic ? encodeMp3Loop(performLoop(source, soundFont)) : encodeMp3(synthesiseEffect(source)));
  });
  return cache.read(entry);
}

}  // namespace

void bakeSound(const Path& sources, const Path& soundFont, const Cache& cache, const Path& out, std::ostream& log) {
  auto files = filesBelow(sources);
  std::erase_if(files, [](const Path& file) { return file.extension() != ".abc" && file.extension() != ".sfx"; });
  // Only the file name is kept, so a source in a subfolder also lands directly in `out`.
  const auto outputOf = [&](const Path& file) { return out / file.filename().replace_extension(".mp3"); };
  const auto job = [&](std::size_t index) {
    try {
      updateFile(outputOf(files[index]), mp3Of(files[index], soundFont, cache));
    } catch (const BakeError& error) {
      throw BakeError(files[index].filename().string() + ": " + error.what());
    }
  };
  inParallel(files.size(), job, "Rendering sound", log);

  std::set<Path> wanted;
  for (const auto& file : files) wanted.insert(outputOf(file));
  removeAllBut(wanted, out);
}

}  // namespace baker
