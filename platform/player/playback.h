// The one interface between the player and its engine. The engine is a module of its own, because
// loading FFmpeg takes about as long as showing the window.
#pragma once

#include "platform/player/status.h"

#include <functional>
#include <memory>
#include <string>

namespace player {

/// One Play, from the first request to the last sample. Destroying it silences it. Nothing here
/// waits for the network or for the sound server.
class Playback {
public:
    virtual ~Playback() = default;

    virtual void setPaused(bool paused) = 0;
    virtual Status status() const = 0;
};

struct Engine {
    /// `onChange` is called from other threads whenever the status is worth reading again, and
    /// never after the playback is destroyed. It must not call the playback.
    std::unique_ptr<Playback> (*play)(std::string address, std::function<void()> onChange);
};

/// The module's only export, a function that returns its `const Engine*`.
inline constexpr char engineEntryPoint[] = "playerEngine";

} // namespace player
