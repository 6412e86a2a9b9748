#include "platform/player/engine/speaker.h"

#include "platform/player/engine/failure.h"

#include <cubeb/cubeb.h>

#include <algorithm>
#include <memory>
#include <thread>

namespace player {
namespace {

using namespace std::chrono_literals;

/// What the sound server holds for us. It delays neither the start nor the stop.
constexpr auto serverBuffer = 200ms;
constexpr auto progressInterval = 250ms;

void check(int result)
{
    if (result != CUBEB_OK)
        throw Failure{State::NoSoundDevice};
}

/// One connection to the sound server, for one run.
class Speaker {
public:
    explicit Speaker(SoundQueue& queue) : queue_(queue)
    {
        cubeb* server = nullptr;
        check(cubeb_init(&server, "Sardovan", nullptr));
        server_.reset(server);
    }

    ~Speaker()
    {
        if (stream_)
            cubeb_stream_stop(stream_.get());
        if (broken_) // cubeb does not wait for its own pending work on a broken stream
            std::this_thread::sleep_for(50ms);
    }

    /// Plays until the listener pauses or the track has no more to give.
    void run(SoundFormat format)
    {
        open(format);
        check(cubeb_stream_start(stream_.get()));
        for (bool goesOn = true; goesOn;) {
            goesOn = queue_.runGoesOn(progressInterval);
            std::uint64_t frames = 0; // stays 0 until the server has reported
            cubeb_stream_get_position(stream_.get(), &frames);
            queue_.markHeard(frames * channels_);
        }
    }

private:
    void open(SoundFormat format)
    {
        channels_ = format.channels;
        cubeb_stream_params parameters{
            .format = CUBEB_SAMPLE_S16NE,
            .rate = std::uint32_t(format.rate),
            .channels = std::uint32_t(format.channels),
            .layout = format.channels == 1 ? CUBEB_LAYOUT_MONO : CUBEB_LAYOUT_STEREO,
        };
        cubeb_stream* stream = nullptr;
        check(cubeb_stream_init(server_.get(), &stream, "Sardovan", nullptr, nullptr, nullptr,
                                &parameters, std::uint32_t(format.rate * serverBuffer / 1s), fill,
                                noteState, this));
        stream_.reset(stream);
    }

    /// What is missing is filled with silence: a stream left to drain could not be stopped at once.
    static long fill(cubeb_stream*, void* self, const void*, void* output, long frames)
    {
        auto& speaker = *static_cast<Speaker*>(self);
        const std::span into(static_cast<Sample*>(output), frames * speaker.channels_);
        std::ranges::fill(into.subspan(speaker.queue_.take(into)), 0);
        return frames;
    }

    static void noteState(cubeb_stream* stream, void* self, cubeb_state state)
    {
        auto& speaker = *static_cast<Speaker*>(self);
        if (state == CUBEB_STATE_ERROR) {
            speaker.broken_ = true;
            speaker.queue_.end(State::NoSoundDevice);
        }
        // If the server died while the stream was starting, cubeb still goes on to its first
        // write, and aborts there. It leaves a stopped stream alone.
        if (state == CUBEB_STATE_STARTED && speaker.broken_)
            cubeb_stream_stop(stream);
    }

    SoundQueue& queue_;
    int channels_ = 0;
    std::atomic<bool> broken_ = false;
    std::unique_ptr<cubeb, decltype(&cubeb_destroy)> server_{nullptr, cubeb_destroy};
    std::unique_ptr<cubeb_stream, decltype(&cubeb_stream_destroy)> stream_{nullptr,
                                                                           cubeb_stream_destroy};
};

} // namespace

void speak(SoundQueue& queue)
{
    for (;;) {
        queue.waitWhilePaused();
        Speaker speaker(queue); // connects while the first bytes are still on their way
        if (const auto format = queue.beginRun())
            speaker.run(*format);
    }
}

} // namespace player
