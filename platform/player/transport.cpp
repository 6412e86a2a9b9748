#include "platform/player/transport.h"

#include <utility>

namespace player {

void Transport::setSource(std::string address)
{
    source_ = std::move(address);
}

Transport::Action Transport::start()
{
    if (source_.empty())
        return Action::None;

    const bool resumes = (mode_ == Mode::Paused || mode_ == Mode::StopOpen) && source_ == address_;
    mode_ = Mode::Playing;
    address_ = source_;
    return resumes ? Action::Resume : Action::Begin;
}

Transport::Action Transport::pause()
{
    if (mode_ != Mode::Playing)
        return Action::None;
    mode_ = Mode::Paused;
    return Action::Pause;
}

Transport::Action Transport::stop()
{
    // A Play brings only one stop: a second in the same turn is the listener's own.
    if (mode_ == Mode::Paused) {
        mode_ = Mode::StopOpen;
        return Action::None;
    }
    mode_ = Mode::Idle;
    return Action::End;
}

Transport::Action Transport::endOfTurn()
{
    return mode_ == Mode::StopOpen ? stop() : Action::None;
}

} // namespace player
