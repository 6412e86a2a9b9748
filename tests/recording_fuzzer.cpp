// From fetched bytes to samples.

#include "platform/player/engine/ffmpeg.h"
#include "platform/player/engine/recording_file.h"
#include "tests/support/rig.h"

namespace {

// Hands out the input in pieces of at most 1460 bytes, however much is asked for. When nothing is
// left, read returns 0. The size is stored apart because rest_ shrinks with each read.
class Bytes final : public player::ByteSource {
public:
    explicit Bytes(std::string_view bytes) : rest_(bytes), size_(std::ssize(bytes)) {}

    std::size_t read(std::span<char> into) override
    {
        const std::size_t count = rest_.copy(into.data(), std::min<std::size_t>(into.size(), 1460));
        rest_.remove_prefix(count);
        return count;
    }
    std::optional<std::int64_t> size() const override { return size_; }

private:
    std::string_view rest_;
    std::int64_t size_;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    player::ffmpeg::configure();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // substr copes with input shorter than a signature. Bytes without a known container are not
    // played.
    if (const char* format = player::containerOf(bytes.substr(0, player::signatureSize))) {
        Bytes file(bytes);
        // drain joins the thread that runs this before it returns, so file can live on this stack.
        drain([&](player::SoundQueue& queue) { queue.close(playFile(file, format, queue)); },
              [](auto) {});
    }
    return 0;
}
