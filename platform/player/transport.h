// What Play, Pause and Stop mean in each state. It makes no sound: it only says what to do.
#pragma once

#include <string>

namespace player {

/// A Play arrives as three calls, one of them a stop, and yet Play after Pause must resume. So a
/// stop while paused stays open until the end of the event loop's turn, and a start of the same
/// address within that turn takes it back.
class Transport {
public:
    enum class Action { None, Begin, Pause, Resume, End };

    void setSource(std::string address);
    [[nodiscard]] Action start();
    [[nodiscard]] Action pause();
    [[nodiscard]] Action stop();
    [[nodiscard]] Action endOfTurn();

    /// The playback finished or failed by itself.
    void playbackEnded() { mode_ = Mode::Idle; }

    /// The address of the last Begin.
    const std::string& address() const { return address_; }
    bool isPlaying() const { return mode_ == Mode::Playing; }

private:
    enum class Mode { Idle, Playing, Paused, StopOpen };

    Mode mode_ = Mode::Idle;
    std::string source_;
    std::string address_;
};

} // namespace player
