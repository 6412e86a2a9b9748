// How long the player waits for a host, and how often it tries again.
#pragma once

#include "platform/player/engine/ffmpeg.h"
#include "platform/player/engine/sound_queue.h"

namespace player {

class Patience {
public:
    /// A host that is silent for this long has dropped the connection. Two such waits fit into
    /// the queue's read-ahead, so even a retry that goes unanswered is not heard.
    static constexpr std::chrono::seconds forAnswer{12};
    /// A host that gives nothing new for this long has gone.
    static constexpr std::chrono::seconds inAll{45};

    explicit Patience(SoundQueue& queue);
    Patience(const Patience&) = delete;
    Patience& operator=(const Patience&) = delete;

    /// Makes FFmpeg leave a network call when the answer is overdue or the playback is over.
    AVIOInterruptCB interrupter();
    /// `forAnswer`, as FFmpeg's "timeout" option takes it.
    static std::string timeoutOption();

    /// All is well so far: both `forAnswer` and `inAll` count from now.
    void restart();
    /// The host is answering, if only with what we already have: `forAnswer` counts from now.
    void restartAnswerClock();
    /// Returns when it is time to connect again, or throws the failure `ConnectionLost`.
    void awaitRetry();

private:
    using Clock = std::chrono::steady_clock;

    SoundQueue& queue_;
    Clock::time_point answerDue_;
    Clock::time_point givingUp_;
    bool retried_ = false;
};

} // namespace player
