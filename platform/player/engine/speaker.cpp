#include "platform/player/engine/speaker.h"

#include "platform/player/engine/failure.h"

#include <cubeb/cubeb.h>

#include <limits>
#include <memory>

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

    /// Plays until the listener pauses or the track has no more to give.
    void run(SoundFormat format)
    {
        open(format);
        check(cubeb_stream_start(stream_.get()));
        for (bool goesOn = true; goesOn;) {
            goesOn = queue_.runGoesOn(progressInterval);
            if (state_ == CUBEB_STATE_ERROR)
                throw Failure{State::NoSoundDevice};
            queue_.markHeard(samplesHeard());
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

    std::uint64_t samplesHeard() const
    {
        if (state_ == CUBEB_STATE_DRAINED)
            return std::numeric_limits<std::uint64_t>::max();
        std::uint64_t frames = 0; // stays 0 until the server has reported
        cubeb_stream_get_position(stream_.get(), &frames);
        return frames * channels_;
    }

    /// Giving fewer frames than were asked for makes the stream drain.
    static long fill(cubeb_stream*, void* self, const void*, void* output, long frames)
    {
        auto& speaker = *static_cast<Speaker*>(self);
        const std::span into(static_cast<Sample*>(output), frames * speaker.channels_);
        return long(speaker.queue_.take(into)) / speaker.channels_;
    }

    static void noteState(cubeb_stream*, void* self, cubeb_state state)
    {
        auto& speaker = *static_cast<Speaker*>(self);
        if (state == CUBEB_STATE_DRAINED || state == CUBEB_STATE_ERROR) {
            speaker.state_ = state;
            speaker.queue_.stopRun();
        }
    }

    SoundQueue& queue_;
    int channels_ = 0;
    std::atomic<cubeb_state> state_ = CUBEB_STATE_STARTED;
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
