// address → packets, over rtsp
#pragma once

#include "platform/player/engine/sound_queue.h"

#include <string>

namespace player {

/// Decodes the stream into the queue while it arrives, and tells how that ended. A dropped session
/// is picked up at the same time in the recording.
State playRtsp(const std::string& address, SoundQueue& queue);

} // namespace player
