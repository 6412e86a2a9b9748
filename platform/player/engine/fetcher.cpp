#include "platform/player/engine/fetcher.h"

#include "platform/player/engine/download.h"
#include "platform/player/engine/failure.h"
#include "platform/player/engine/metafile.h"
#include "platform/player/engine/recording_file.h"
#include "platform/player/engine/rtsp.h"

#include <algorithm>
#include <array>
#include <set>

namespace player {
namespace {

constexpr std::size_t deepestNesting = 5;
constexpr int mostDeadEnds = 24;

/// With its scheme and its port.
std::string hostOf(const std::string& address)
{
    return address.substr(0, address.find('/', address.find("//") + 2));
}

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
        if (deadEnds_ >= mostDeadEnds || trail_.size() > deepestNesting
            || std::ranges::count(trail_, address) > 0)
            return State::NotPlayable;

        const int tracksBefore = queue_.tracksBegun();
        trail_.push_back(address);
        State ending = request(address);
        // The next part is fetched well ahead, so there is time to sit out an outage.
        while (isOutage(ending, address) && queue_.holdsMoreThanTheCushion()) {
            queue_.sleep(std::chrono::seconds(1));
            queue_.waitWhilePaused();
            ending = request(address);
        }
        trail_.pop_back();

        if (queue_.tracksBegun() > tracksBefore)
            provenHosts_.insert(hostOf(address));
        else
            ++deadEnds_;
        return ending;
    }

private:
    /// A host that has just given sound and now cannot be reached is no dead line.
    bool isOutage(State ending, const std::string& address) const
    {
        return ending == State::Unreachable && provenHosts_.contains(hostOf(address));
    }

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
                if (outcome && isOutage(ending, address))
                    outcome = State::ConnectionLost;
                else if (queue_.tracksBegun() == tracksBefore)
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
    std::set<std::string> provenHosts_;
    int deadEnds_ = 0; // addresses that gave no sound
};

} // namespace

void fetch(const std::string& address, SoundQueue& queue)
{
    queue.close(Fetcher(queue).play(address));
}

} // namespace player
