// The only thing that the threads of a playback share.
#pragma once

#include "platform/player/status.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <span>

namespace player {

using Sample = std::int16_t;

struct SoundFormat {
    int rate = 0;
    int channels = 0; // interleaved

    Duration durationOf(std::int64_t samples) const
    {
        return Duration(std::chrono::seconds(samples)) / (rate * channels);
    }
};

/// Decoded sound on its way to the speaker, one track for each recording. A sample stays here
/// until it has been heard, so a pause loses nothing that the sound server was still holding.
///
/// One mutex guards it all. Every call that waits throws `Cancelled` once the playback is over.
class SoundQueue {
public:
    /// Enough to ride out an outage of the line, and the bound on our memory.
    static constexpr std::chrono::seconds readAhead{30};
    /// Gathered before sound starts, since a slow line delivers in bursts.
    static constexpr std::chrono::seconds cushion{3};
    /// A sound server that takes nothing for this long has hung.
    static constexpr std::chrono::seconds speakerTimeout{8};

    explicit SoundQueue(std::function<void()> onChange);

    // Any thread.
    Status status() const;
    bool isOver() const { return over_; }
    /// Ends the playback now. The first ending stands, and `onChange` is not called after it.
    void end(State ending);
    /// Returns whether it had to wait.
    bool waitWhilePaused();

    // The window's thread.
    void setPaused(bool paused);

    // The fetching thread.
    void beginTrack(SoundFormat format);
    void setLength(Duration length);
    int tracksBegun() const;
    /// Waits while the queue is full.
    void push(std::span<const Sample> samples);
    /// No more will come: the playback ends with `outcome` once everything has been heard. Returns
    /// when it is over, without throwing.
    void close(State outcome);
    void sleep(Duration time);
    bool holdsMoreThanTheCushion() const;

    // The speaking thread.
    /// Waits for enough sound to start a run with; gives nothing if a pause comes first. A run
    /// plays one track from the first sample not yet heard.
    std::optional<SoundFormat> beginRun();
    /// Waits up to `time`. Returns false as soon as the run is to stop.
    bool runGoesOn(Duration time);
    /// So many samples of this run have been heard; more than were taken means all of them.
    void markHeard(std::uint64_t samples);

    // The sound library's thread, during a run.
    /// Returns how many samples there were. Once that is too few, the run gets no more.
    std::size_t take(std::span<Sample> into);

private:
    struct Track {
        SoundFormat format;
        std::optional<Duration> length;
        std::deque<Sample> unheard;
        std::int64_t heard = 0;
    };
    struct Run {
        std::uint64_t taken = 0;
        std::uint64_t heard = 0;
        bool ranDry = false;
    };
    using Lock = std::unique_lock<std::mutex>;

    void wait(Lock& lock, auto condition);
    bool wait(Lock& lock, Duration atMost, auto condition);
    void waitForSpeaker(Lock& lock, auto condition);
    Duration queued() const;
    void setState(State state);
    void reportOrEnd();

    const std::function<void()> onChange_;
    std::atomic<bool> over_ = false; // FFmpeg polls it, so it is read without the mutex
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    State state_ = State::Connecting;
    bool paused_ = false;
    std::deque<Track> tracks_;
    int tracksBegun_ = 0;
    Run run_;
    std::optional<State> outcome_;
};

} // namespace player
