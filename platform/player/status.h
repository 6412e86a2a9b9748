// All that travels back from the engine to the player's area.
#pragma once

#include <chrono>
#include <optional>

namespace player {

using Duration = std::chrono::microseconds;

enum class State {
    Ready,
    Connecting,
    Playing,
    Waiting, // ran dry, and goes on when the line catches up
    Paused,
    Stopped,
    Finished,
    // The failures:
    Unreachable,
    NotFound,
    NotPlayable,
    ConnectionLost,
    CutShort, // the host has no more to give, but the recording says it is longer
    NoSoundDevice,
    NoEngine,
};

constexpr bool isFailure(State state)
{
    return state > State::Finished;
}

constexpr bool isOver(State state)
{
    return state >= State::Stopped;
}

struct Status {
    State state = State::Ready;
    Duration elapsed{};
    std::optional<Duration> length;
};

} // namespace player
