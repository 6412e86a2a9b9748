// stream address → metafile → streams
#pragma once

#include "platform/player/engine/sound_queue.h"

#include <string>

namespace player {

/// The fetching thread's work: follows `address` through any metafiles, decodes each recording
/// that it leads to into the queue, and closes the queue with the outcome.
void fetch(const std::string& address, SoundQueue& queue);

} // namespace player
