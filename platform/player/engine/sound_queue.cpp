/*
 * Sound passes here from the fetching thread to the speaking thread, under one mutex and one
 * condition variable. The fetching side calls beginTrack before its first push, and close at the
 * end. The speaking side needs beginRun before take, markHeard and runGoesOn, and again after each
 * run. Samples stay queued until they are heard, so the position and the final outcome follow the
 * ear, not the download. Once the playback is over, waits throw Cancelled, except in close, which
 * returns.
 */
#include "platform/player/engine/sound_queue.h"

#include "platform/player/engine/failure.h"

#include <algorithm>

namespace player {

SoundQueue::SoundQueue(std::function<void()> onChange) : onChange_(std::move(onChange)) {}

void SoundQueue::wait(Lock& lock, auto condition)
{
    changed_.wait(lock, [&] { return over_ || condition(); });
    if (over_)
        throw Cancelled();
}

bool SoundQueue::wait(Lock& lock, Duration atMost, auto condition)
{
    const bool met = changed_.wait_for(lock, atMost, [&] { return over_ || condition(); });
    if (over_)
        throw Cancelled();
    return met;
}

/// The speaking thread cannot tell that it is stuck in the sound library, so the fetching thread
/// watches it whenever it has nothing else to do.
void SoundQueue::waitForSpeaker(Lock& lock, auto condition)
{
    while (!over_ && !condition()) {
        changed_.wait(lock, [&] { return over_ || !paused_; });
        // Measured after any pause, so paused time does not count against the speaker. Each drop
        // in the queue starts the timeout afresh.
        const Duration before = queued();
        if (!changed_.wait_for(lock, speakerTimeout,
                               [&] { return over_ || paused_ || queued() < before; }))
            setState(State::NoSoundDevice);
    }
}

Duration SoundQueue::queued() const
{
    Duration sum{};
    for (const Track& track : tracks_)
        sum += track.format.durationOf(std::ssize(track.unheard));
    return sum;
}

void SoundQueue::setState(State state)
{
    // The first final state stands: a later end or close cannot replace it.
    if (over_)
        return;
    state_ = state;
    over_ = player::isOver(state);
    changed_.notify_all();
    // Runs on the thread that made the change, with the lock still held.
    onChange_();
}

void SoundQueue::reportOrEnd()
{
    // The outcome is held back until the last sample is heard. Before that, the same state is sent
    // again to report progress.
    const bool isSpent = outcome_ && queued() == Duration::zero();
    setState(isSpent ? *outcome_ : state_);
}

Status SoundQueue::status() const
{
    const Lock lock(mutex_);
    if (tracks_.empty())
        return {state_};
    const Track& track = tracks_.front();
    return {state_, track.format.durationOf(track.heard), track.length};
}

void SoundQueue::end(State ending)
{
    const Lock lock(mutex_);
    setState(ending);
}

bool SoundQueue::waitWhilePaused()
{
    Lock lock(mutex_);
    const bool wasPaused = paused_;
    wait(lock, [&] { return !paused_; });
    return wasPaused;
}

void SoundQueue::setPaused(bool paused)
{
    const Lock lock(mutex_);
    paused_ = paused;
    changed_.notify_all();
}

void SoundQueue::beginTrack(SoundFormat format)
{
    const Lock lock(mutex_);
    tracks_.push_back({format});
    ++tracksBegun_;
}

void SoundQueue::setLength(Duration length)
{
    const Lock lock(mutex_);
    tracks_.back().length = length;
}

int SoundQueue::tracksBegun() const
{
    const Lock lock(mutex_);
    return tracksBegun_;
}

void SoundQueue::push(std::span<const Sample> samples)
{
    Lock lock(mutex_);
    waitForSpeaker(lock, [&] { return queued() < readAhead; });
    if (over_)
        throw Cancelled();
    // The speaking thread waits for nothing beyond the cushion, so a fuller queue needs no
    // wake-up.
    const bool awaited = queued() < cushion;
    auto& unheard = tracks_.back().unheard;
    unheard.insert(unheard.end(), samples.begin(), samples.end());
    if (awaited)
        changed_.notify_all();
}

void SoundQueue::close(State outcome)
{
    Lock lock(mutex_);
    outcome_ = outcome;
    reportOrEnd();
    // The condition is never met, so the fetching thread keeps watch until the playback is over.
    waitForSpeaker(lock, [] { return false; });
}

void SoundQueue::sleep(Duration time)
{
    Lock lock(mutex_);
    wait(lock, time, [] { return false; });
}

bool SoundQueue::holdsMoreThanTheCushion() const
{
    const Lock lock(mutex_);
    return queued() > cushion;
}

std::optional<SoundFormat> SoundQueue::beginRun()
{
    Lock lock(mutex_);
    const auto cushioned = [&] { return outcome_ || queued() >= cushion; };
    if (state_ == State::Playing && !cushioned())
        setState(State::Waiting);

    // The cushion is waited for no longer than it would last.
    wait(lock, [&] { return paused_ || queued() > Duration::zero(); });
    wait(lock, cushion, [&] { return paused_ || cushioned(); });
    if (paused_)
        return std::nullopt;

    // Some track holds sound by now, so the loop ends. A finished track stays in front until here,
    // which keeps its position in the status.
    while (tracks_.front().unheard.empty())
        tracks_.pop_front();
    run_ = {};
    return tracks_.front().format;
}

bool SoundQueue::runGoesOn(Duration time)
{
    Lock lock(mutex_);
    if (state_ != State::Playing)
        setState(State::Playing);
    return !wait(lock, time, [&] { return paused_ || (run_.ranDry && run_.heard == run_.taken); });
}

void SoundQueue::markHeard(std::uint64_t samples)
{
    const Lock lock(mutex_);
    // `samples` counts from the start of the run. With 1000 heard and 4800 taken, a report of 5200
    // adds 3800, and one of 900 adds nothing.
    const auto fresh = std::int64_t(std::clamp(samples, run_.heard, run_.taken) - run_.heard);
    Track& track = tracks_.front();
    track.unheard.erase(track.unheard.begin(), track.unheard.begin() + fresh);
    track.heard += fresh;
    run_.heard += fresh;
    reportOrEnd();
}

std::size_t SoundQueue::take(std::span<Sample> into)
{
    const Lock lock(mutex_);
    if (run_.ranDry)
        return 0;
    const auto& unheard = tracks_.front().unheard;
    const auto next = unheard.begin() + std::int64_t(run_.taken - run_.heard);
    const auto count = std::min(into.size(), std::size_t(unheard.end() - next));
    std::copy_n(next, count, into.begin());
    run_.taken += count;
    // One short take closes the run to later samples, so that it can drain and the next beginRun
    // can gather a cushion.
    run_.ranDry = count < into.size();
    return count;
}

} // namespace player
