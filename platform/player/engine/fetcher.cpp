#include "platform/player/engine/fetcher.h"

#include "platform/player/engine/download.h"
#include "platform/player/engine/failure.h"
#include "platform/player/engine/metafile.h"
#include "platform/player/engine/recording_file.h"
#include "platform/player/engine/rtsp.h"

#include <algorithm>
#include <array>

namespace player {
namespace {

constexpr std::size_t deepestNesting = 5;
constexpr int mostRequestsWithoutSound = 32;

/// An endless metafile is refused, whether it pours or trickles.
Metafile readMetafile(ByteSource& file)
{
    const auto due = std::chrono::steady_clock::now() + Patience::inAll;
    std::string bytes;
    std::array<char, 4096> piece;
    while (const std::size_t count = file.read(piece)) {
        bytes.append(piece.data(), count);
        if (bytes.size() > Metafile::sizeLimit || std::chrono::steady_clock::now() > due)
            throw Failure{State::NotPlayable};
    }
    return parseMetafile(bytes);
}

class Fetcher {
public:
    explicit Fetcher(SoundQueue& queue) : queue_(queue) {}

    State play(const std::string& address)
    {
        if (queue_.isOver())
            throw Cancelled();
        if (requests_ - queue_.tracksBegun() >= mostRequestsWithoutSound
            || trail_.size() > deepestNesting || std::ranges::count(trail_, address) > 0)
            return State::NotPlayable;

        ++requests_;
        trail_.push_back(address);
        const State outcome = request(address);
        trail_.pop_back();
        return outcome;
    }

private:
    State request(const std::string& address)
    {
        Metafile metafile;
        try {
            if (address.starts_with("rtsp:"))
                return playRtsp(address, queue_);

            // What a file is shows in its first bytes, not in its name or its content type.
            Download file(address, queue_);
            if (const char* format = containerOf(file.peek(signatureSize)))
                return playFile(file, format, queue_);
            metafile = readMetafile(file);
        } catch (const Failure& failure) {
            return failure.why;
        }
        return playAll(metafile);
    }

    State playAll(const Metafile& metafile)
    {
        std::optional<State> firstFailure;
        std::optional<State> outcome; // once something has played
        for (const auto* list : {&metafile.addresses, &metafile.fallbacks}) {
            for (const std::string& address : *list) {
                const int tracksBefore = queue_.tracksBegun();
                const State ending = play(address);
                if (queue_.tracksBegun() == tracksBefore)
                    firstFailure = firstFailure.value_or(ending);
                else if (ending == State::ConnectionLost)
                    return ending;
                else if (!outcome || isFailure(ending))
                    outcome = ending;
            }
            if (outcome)
                return *outcome;
        }
        return firstFailure.value_or(State::NotPlayable);
    }

    SoundQueue& queue_;
    std::vector<std::string> trail_; // the addresses that led here
    int requests_ = 0;
};

} // namespace

void fetch(const std::string& address, SoundQueue& queue)
{
    queue.close(Fetcher(queue).play(address));
}

} // namespace player
