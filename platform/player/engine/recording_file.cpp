#include "platform/player/engine/recording_file.h"

#include "platform/player/engine/decoder.h"

#include <exception>

namespace player {
namespace {

using namespace std::chrono_literals;
using namespace std::string_view_literals;

/// A file that gives no sound for this many bytes is taken to have ended.
constexpr std::int64_t mostBytesWithoutSound = 4 << 20;
constexpr int mostErrorsInARow = 1000;

/// Lets FFmpeg read a `ByteSource`. It cannot seek, which also spares a poor line the round trips
/// to the index at the end of the file.
class Input {
public:
    explicit Input(ByteSource& file) : file_(file)
    {
        constexpr int bufferSize = 65536;
        auto* buffer = static_cast<std::uint8_t*>(ffmpeg::allocated(av_malloc(bufferSize)));
        reader_.reset(ffmpeg::allocated(
            avio_alloc_context(buffer, bufferSize, 0, this, read, nullptr, seek)));
        reader_->seekable = 0;
    }

    AVIOContext* get() const { return reader_.get(); }
    void gaveSound() { bytesWithoutSound_ = 0; }

    /// Exceptions cannot pass through FFmpeg, so they wait here.
    void rethrowAnyFailure() const
    {
        if (failure_)
            std::rethrow_exception(failure_);
    }

private:
    static int read(void* self, std::uint8_t* into, int size)
    {
        auto& input = *static_cast<Input*>(self);
        if (input.failure_ || input.bytesWithoutSound_ > mostBytesWithoutSound)
            return AVERROR_EOF;
        try {
            const int count = int(input.file_.read({reinterpret_cast<char*>(into), size_t(size)}));
            input.bytesWithoutSound_ += count;
            return count > 0 ? count : AVERROR_EOF;
        } catch (...) {
            input.failure_ = std::current_exception();
            return AVERROR_EOF;
        }
    }

    /// Answers only the question of how large the file is.
    static std::int64_t seek(void* self, std::int64_t, int whence)
    {
        const auto& input = *static_cast<Input*>(self);
        return whence == AVSEEK_SIZE ? input.file_.size().value_or(0) : AVERROR(ESPIPE);
    }

    ByteSource& file_;
    ffmpeg::Reader reader_;
    std::int64_t bytesWithoutSound_ = 0;
    std::exception_ptr failure_;
};

/// Some multi-rate files hold each rate whole, one after the other.
bool beginsAnotherRate(const AVFormatContext& container, const AVPacket& packet,
                       const Decoder& decoder)
{
    const AVStream& stream = *container.streams[packet.stream_index];
    const auto time = ffmpeg::timeOf(packet, stream);
    return stream.codecpar->codec_type == AVMEDIA_TYPE_AUDIO && time == 0s
           && decoder.position() > 10s && decoder.hasReachedLength();
}

/// How many bytes a whole .rm file has at least, which tells a cut even where the header gives no
/// length in time; 0 for other files. The demuxer has just read the header of the DATA chunk.
std::int64_t declaredSize(AVIOContext* input)
{
    constexpr int chunkHeader = 18;
    const std::int64_t start = avio_tell(input) - chunkHeader;
    if (start < 0 || avio_seek(input, start, SEEK_SET) < 0)
        return 0;
    const bool isData = avio_rb32(input) == MKBETAG('D', 'A', 'T', 'A');
    const std::int64_t size = avio_rb32(input);
    avio_seek(input, start + chunkHeader, SEEK_SET);
    return isData ? start + size - chunkHeader : 0; // some encoders count the header twice
}

void decodeAll(AVFormatContext& container, Input& input, Decoder& decoder)
{
    const ffmpeg::Packet packet(ffmpeg::allocated(av_packet_alloc()));
    for (int errors = 0; errors < mostErrorsInARow; av_packet_unref(packet.get())) {
        const int result = av_read_frame(&container, packet.get());
        if (result == AVERROR_EOF)
            return;
        errors = result < 0 ? errors + 1 : 0;
        if (result < 0)
            continue;
        if (decoder.decode(container, *packet))
            input.gaveSound();
        else if (beginsAnotherRate(container, *packet, decoder))
            return;
    }
}

} // namespace

const char* containerOf(std::string_view signature)
{
    if (signature.starts_with(".RMF") || signature.starts_with(".ra\xFD"))
        return "rm";

    // An MPEG frame starts with eleven set bits, and so does a text in UTF-16.
    const bool isFrame = signature >= "\xFF\xE0" && !signature.starts_with("\xFF\xFE");
    if (isFrame || signature.starts_with("ID3") || signature.starts_with("\0\0"sv))
        return "mp3";
    return nullptr;
}

State playFile(ByteSource& file, const char* format, SoundQueue& queue)
{
    Input input(file);
    ffmpeg::Container container(ffmpeg::allocated(avformat_alloc_context()));
    container->pb = input.get();
    // The header says all that a decoder needs: probing the packets would only delay the sound.
    if (ffmpeg::open(container, "", format, {{"protocol_whitelist", "none"}}) < 0) {
        input.rethrowAnyFailure();
        return State::NotPlayable;
    }

    const std::int64_t wholeSize = declaredSize(input.get());
    // Only where nothing but sound follows the header do the bytes tell the length.
    const bool isBare = wholeSize == 0 && file.size();
    Decoder decoder(queue, isBare ? *file.size() - avio_tell(input.get()) : 0);
    decodeAll(*container, input, decoder);
    input.rethrowAnyFailure();
    return decoder.finish(avio_tell(input.get()) < wholeSize);
}

} // namespace player
