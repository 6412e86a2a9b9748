// The engine as the player sees it. A playback is two threads and the queue between them.

#include "platform/player/engine/failure.h"
#include "platform/player/engine/fetcher.h"
#include "platform/player/engine/ffmpeg.h"
#include "platform/player/engine/speaker.h"
#include "platform/player/playback.h"

#include <QtGlobal>

#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace player {
namespace {

/// glibc would keep a freed queue's pages, in a separate heap for each thread that ever filled one.
void returnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

/// Nobody waits for these threads: a name look-up cannot be interrupted, and may take half a
/// minute. They touch nothing but the queue, which lives as long as they do.
void launch(std::shared_ptr<SoundQueue> queue, std::function<void(SoundQueue&)> work)
{
    std::thread([queue = std::move(queue), work = std::move(work)]() mutable {
        try {
            work(*queue);
        } catch (const Cancelled&) {
        } catch (const Failure& failure) {
            queue->end(failure.why);
        } catch (const std::exception&) {
            queue->end(State::NotPlayable);
        }
        queue.reset();
        returnFreedMemory();
    }).detach();
}

class ThreadedPlayback final : public Playback {
public:
    ThreadedPlayback(std::string address, std::function<void()> onChange)
        : queue_(std::make_shared<SoundQueue>(std::move(onChange)))
    {
        launch(queue_, std::bind_front(fetch, std::move(address)));
        launch(queue_, speak);
    }
    ~ThreadedPlayback() override { queue_->end(State::Stopped); }

    void setPaused(bool paused) override { queue_->setPaused(paused); }
    Status status() const override { return queue_->status(); }

private:
    const std::shared_ptr<SoundQueue> queue_;
};

std::unique_ptr<Playback> play(std::string address, std::function<void()> onChange)
{
    return std::make_unique<ThreadedPlayback>(std::move(address), std::move(onChange));
}

} // namespace
} // namespace player

extern "C" Q_DECL_EXPORT const player::Engine* playerEngine()
{
    static const player::Engine engine = [] {
        player::ffmpeg::configure();
        return player::Engine{player::play};
    }();
    return &engine;
}
