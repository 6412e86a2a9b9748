// bytes → packets
#pragma once

#include "platform/player/engine/byte_source.h"
#include "platform/player/engine/sound_queue.h"

#include <string_view>

namespace player {

inline constexpr std::size_t signatureSize = 64;

/// The container format that a file's first bytes announce, or null if it is no recording.
const char* containerOf(std::string_view signature);

/// Decodes the file into the queue while it arrives, and tells how that ended.
State playFile(ByteSource& file, const char* format, SoundQueue& queue);

} // namespace player
