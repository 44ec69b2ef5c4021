/*
 * Turns a command line into one of the baker's four jobs. Arguments sorts the words, run picks the
 * job by its name and number of operands, and runCommand turns the outcome into an exit status.
 * Faults travel as exceptions up to runCommand, which writes them to the log.
 */
#include "baker/Command.h"

#include <cstdlib>
#include <map>
#include <ostream>

#include "baker/base/BakeError.h"
#include "baker/base/Text.h"
#include "baker/output/Bake.h"
#include "baker/output/Proofs.h"
#include "baker/sound/BakeSound.h"
#include "baker/source/Library.h"

namespace baker {
namespace {

constexpr const char* kUsage = R"(usage:
  tamberlo-baker bake    --root DIR --out DIR [--only PREFIX]
  tamberlo-baker contact --root DIR PREFIX OUT.png [--scale 2] [--background COLOUR]
  tamberlo-baker preview --root DIR FILE.svg OUT.png [--scale 2]
  tamberlo-baker sound   --root DIR --out DIR [--sound-font FILE.sf2]
Finished work is kept in --cache DIR, else $TAMBERLO_BAKE_CACHE, else build/bake-cache below the root.)";

/// A command line, sorted into options and plain words.
struct Arguments {
  explicit Arguments(const std::vector<std::string>& arguments) {
    for (auto word = arguments.begin(); word != arguments.end(); ++word) {
      if (!word->starts_with("--")) {
        words.push_back(*word);
        continue;
      }
      // Only names in the map are accepted. The word moves on to the value only for a known
      // option, and a missing value ends in the usage text. Whatever follows is taken as the
      // value, even if it begins with dashes; a repeated option keeps its last value.
      const auto option = options.find(*word);
      if (option == options.end() || ++word == arguments.end()) throw BakeError(kUsage);
      option->second = *word;
    }
  }

  // The command itself is the extra word: "contact PREFIX OUT.png" has two operands and three
  // words, so words[1] and words[2] exist once this holds.
  bool are(std::string_view command, std::size_t operands) const {
    return words.size() == operands + 1 && words.front() == command;
  }

  // An empty option or environment variable counts as not given.
  Path cacheFolder() const {
    if (!options.at("--cache").empty()) return options.at("--cache");
    const char* chosen = std::getenv("TAMBERLO_BAKE_CACHE");
    return chosen && *chosen ? Path(chosen) : Path(options.at("--root")) / "build/bake-cache";
  }

  double scale() const {
    // Text that is no number becomes 0 and so fails the same check as a scale out of range.
    const double scale = numberIn(options.at("--scale")).value_or(0);
    if (scale <= 0 || scale > 16) throw BakeError("the scale must be above 0 and at most 16");
    return scale;
  }

  std::vector<std::string> words;
  // Holds every option with its default, so at() finds each of them whether or not it was given.
  std::map<std::string, std::string> options{{"--root", "."},
                                             {"--out", ""},
                                             {"--only", ""},
                                             {"--cache", ""},
                                             {"--scale", "2"},
                                             {"--background", "#c9d8c0"},
                                             {"--sound-font", "/usr/share/sounds/sf2/TimGM6mb.sf2"}};
};

/// Proofs are for work on a few pictures, which a fault elsewhere need not stop.
void warnOfFaults(const Library& library, std::ostream& log) {
  if (!library.faults().empty()) log << "Passing over bad sources:\n" << library.faults() << std::endl;
}

void run(const Arguments& arguments, std::ostream& log) {
  // The binding goes by position: Arguments must have just these two fields, words before options.
  const auto& [words, options] = arguments;
  const Path root = options.at("--root");
  const Path out = options.at("--out");
  const Cache cache(arguments.cacheFolder());
  // An empty --out falls through to the usage text at the end, so nothing is baked without a
  // target.
  if (arguments.are("bake", 0) && !out.empty()) {
    const Library library(root);
    bake(library, cache, out, options.at("--only"), log);
  } else if (arguments.are("sound", 0) && !out.empty()) {
    bakeSound(root / "audio", options.at("--sound-font"), cache, out / "audio", log);
  } else if (arguments.are("contact", 2)) {
    const Library library(root);
    warnOfFaults(library, log);
    // The scale is read only for proofs, so an unusable --scale does not stop a bake.
    const ProofStyle style{arguments.scale(), options.at("--background")};
    writeFile(words[2], contactSheet(library, cache, words[1], style, log).toPng());
  } else if (arguments.are("preview", 2)) {
    Library library(root);
    warnOfFaults(library, log);
    writeFile(words[2], preview(library, cache, library.open(words[1]), arguments.scale(), log).toPng());
  } else {
    throw BakeError(kUsage);
  }
}

}  // namespace

int runCommand(const std::vector<std::string>& arguments, std::ostream& log) {
  try {
    // The arguments are sorted inside the try, so that their faults are logged like those of the
    // work itself.
    run(Arguments(arguments), log);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    log << error.what() << std::endl;
    return EXIT_FAILURE;
  }
}

}  // namespace baker
