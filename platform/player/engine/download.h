// address → bytes, over http and https
#pragma once

#include "platform/player/engine/byte_source.h"
#include "platform/player/engine/patience.h"

namespace player {

/// A file on a web host. A dropped connection is picked up at the very byte, unseen by the reader.
///
/// FFmpeg's own `reconnect` would do for the easy cases, but it cannot wait out a pause, and with a
/// host that ignores ranges it either gives up or starts the file over.
class Download final : public ByteSource {
public:
    /// Connects, or throws `Failure`.
    Download(std::string address, SoundQueue& queue);

    /// The file's first bytes, which `read` will still give. Call it before `read`.
    std::string_view peek(std::size_t count);

    std::size_t read(std::span<char> into) override;
    std::optional<std::int64_t> size() const override { return size_; }

private:
    int connect(std::int64_t offset);
    void reconnect();
    int receive(std::span<char> into);
    std::size_t fetch(std::span<char> into);
    bool isEnd(int error) const;

    const std::string address_;
    Patience patience_;
    ffmpeg::Connection connection_;
    std::optional<std::int64_t> size_;
    std::int64_t fetched_ = 0;
    std::string peeked_;
};

} // namespace player
