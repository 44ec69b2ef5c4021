#pragma once

#include <string>

#include "baker/sound/Wave.h"

namespace baker {

/// The bytes of an mp3 file. Its header tells a decoder where the sound starts and ends.
std::string encodeMp3(const Wave& wave);

/// The same for a wave whose end leads into its start, so that the join is as clean as any other moment.
std::string encodeMp3Loop(const Wave& wave);

}  // namespace baker
