// samples → speaker
#pragma once

#include "platform/player/engine/sound_queue.h"

namespace player {

/// The speaking thread's work: plays what arrives in the queue until the playback is over.
///
/// The sound server is connected to anew for every run of sound. So a paused player costs nothing,
/// and a server that has been away is simply found again. That is why this is cubeb and not
/// QAudioSink, which in Qt 6.4 stays mute for the life of the process once it has missed its
/// server.
[[noreturn]] void speak(SoundQueue& queue);

} // namespace player
