/*
 * Reads a file over HTTP as one unbroken run of bytes. `read` first gives out what `peek` has kept
 * and then turns to `fetch`, which receives, waits and reconnects until it has data, reaches the
 * end or throws. `fetched_` counts the bytes taken from the host, peeked ones included, and is the
 * offset at which a new connection has to resume.
 */
#include "platform/player/engine/download.h"

#include "platform/player/engine/failure.h"

#include <algorithm>
#include <array>

namespace player {
namespace {

/// What FFmpeg returns when a host answers a range with the whole file.
constexpr int rangeIgnored = -1;

std::optional<std::int64_t> sizeOf(const ffmpeg::Connection& connection)
{
    const std::int64_t size = avio_size(connection.get());
    return size >= 0 ? std::optional(size) : std::nullopt;
}

} // namespace

Download::Download(std::string address, SoundQueue& queue)
    : address_(std::move(address)), patience_(queue)
{
    if (const int error = connect(0); error < 0)
        throw Failure{ffmpeg::failureOf(error)};
    size_ = sizeOf(connection_);
}

std::string_view Download::peek(std::size_t count)
{
    // Fetches single bytes, so that no more than `count` are held back. A shorter file gives a
    // shorter result.
    for (char byte = 0; peeked_.size() < count && fetch({&byte, 1}) > 0;)
        peeked_ += byte;
    return peeked_;
}

std::size_t Download::read(std::span<char> into)
{
    if (peeked_.empty())
        return fetch(into);
    // May return less than was asked for while the file goes on; the next call then fetches.
    const std::size_t count = peeked_.copy(into.data(), into.size());
    peeked_.erase(0, count);
    return count;
}

int Download::connect(std::int64_t offset)
{
    ffmpeg::Options options{{"protocol_whitelist", "http,https,httpproxy,tcp,tls"},
                            {"tls_verify", "1"},
                            {"timeout", Patience::timeoutOption()},
                            {"icy", "0"},
                            {"offset", std::to_string(offset)}};
    const AVIOInterruptCB interrupter = patience_.interrupter();
    AVIOContext* opened = nullptr;
    connection_.reset();
    const int result =
        avio_open2(&opened, address_.c_str(), AVIO_FLAG_READ, &interrupter, options.get());
    // `opened` is still null after a failed open, which leaves no connection.
    connection_.reset(opened);
    return result;
}

/// Leaves either a connection that stands at `fetched_`, or none.
void Download::reconnect()
{
    std::int64_t toSkip = 0;
    // If the host ignores the range, the file is opened from its start and the known part is
    // thrown away: 50,000 fetched bytes are skipped in pieces of at most 16,384.
    if (connect(fetched_) == rangeIgnored && connect(0) >= 0)
        toSkip = fetched_;

    // A file that was replaced meanwhile would go on in the middle of something else.
    if (connection_ && size_ && sizeOf(connection_).value_or(*size_) != *size_)
        connection_.reset();

    std::array<char, 16384> discarded;
    while (connection_ && toSkip > 0) {
        const int count =
            receive(std::span(discarded).first(std::min(toSkip, std::ssize(discarded))));
        // Dropping the connection ends the loop, whatever the subtraction below makes of `toSkip`.
        if (count <= 0)
            connection_.reset();
        toSkip -= count;
    }
}

int Download::receive(std::span<char> into)
{
    patience_.restartAnswerClock();
    return avio_read_partial(connection_.get(), reinterpret_cast<unsigned char*>(into.data()),
                             int(into.size()));
}

std::size_t Download::fetch(std::span<char> into)
{
    patience_.restart();
    for (;;) {
        if (connection_) {
            const int count = receive(into);
            if (count > 0) {
                fetched_ += count;
                return count;
            }
            if (isEnd(count))
                return 0;
            // Before the first byte, a timeout or an interruption is final. Later on, the same
            // errors lead to the wait and another connection.
            if (fetched_ == 0 && (count == AVERROR_EXIT || count == AVERROR(ETIMEDOUT)))
                throw Failure{State::Unreachable};
        }
        patience_.awaitRetry();
        reconnect();
    }
}

bool Download::isEnd(int error) const
{
    // A host that gives no size ends the file by hanging up, which FFmpeg reports as EIO.
    return size_ ? fetched_ >= *size_ : error == AVERROR_EOF || error == AVERROR(EIO);
}

} // namespace player
