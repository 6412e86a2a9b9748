/*
 * Two deadlines bound the dealings with a host: a short one for each answer and a long one for new
 * sound. FFmpeg polls the short one through the interrupter, and awaitRetry checks the long one
 * between connections.
 */
#include "platform/player/engine/patience.h"

#include "platform/player/engine/failure.h"

#include <algorithm>

namespace player {

Patience::Patience(SoundQueue& queue) : queue_(queue)
{
    restart();
}

AVIOInterruptCB Patience::interrupter()
{
    const auto hasRunOut = [](void* self) -> int {
        const auto& patience = *static_cast<Patience*>(self);
        return patience.queue_.isOver() || Clock::now() >= patience.answerDue_;
    };
    return {hasRunOut, this};
}

std::string Patience::timeoutOption()
{
    return std::to_string(std::chrono::microseconds(forAnswer).count());
}

void Patience::restart()
{
    givingUp_ = Clock::now() + inAll;
    retried_ = false;
    restartAnswerClock();
}

void Patience::restartAnswerClock()
{
    answerDue_ = Clock::now() + forAnswer;
}

// The first retry after a restart goes out at once, later ones after a second's sleep.
void Patience::awaitRetry()
{
    if (std::exchange(retried_, true)) {
        queue_.sleep(std::chrono::seconds(1));
        // A host may stay away for the whole of a pause: only the listener's waiting counts.
        if (queue_.waitWhilePaused())
            restart();
    }
    if (Clock::now() >= givingUp_)
        throw Failure{State::ConnectionLost};
    // With 5 s left of the 45, the next attempt gets 5 s, not 12.
    answerDue_ = std::min<Clock::time_point>(Clock::now() + forAnswer, givingUp_);
}

} // namespace player
