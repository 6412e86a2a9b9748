// The two ways in which the engine's threads leave their work early.
#pragma once

#include "platform/player/status.h"

namespace player {

/// Something went wrong that the listener is told about.
struct Failure {
    State why;
};

/// The playback is over, and nobody wants the result any more.
struct Cancelled {};

} // namespace player
