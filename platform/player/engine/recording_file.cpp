#include "platform/player/engine/recording_file.h"

#include "platform/player/engine/decoder.h"

#include <algorithm>
#include <cctype>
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

/// A metafile's comments may hold any bytes at all, so how it opens counts for more than those.
bool isText(std::string_view bytes)
{
    constexpr auto spaceOrByteOrderMark = " \t\r\n\xEF\xBB\xBF"sv;
    const std::size_t first = bytes.find_first_not_of(spaceOrByteOrderMark);
    if (first == bytes.npos || bytes[first] == '#' || bytes.find("://") != bytes.npos)
        return true;
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) // UTF-16
        return true;
    return std::ranges::all_of(
        bytes, [](unsigned char byte) { return byte >= ' ' || std::isspace(byte); });
}

/// Some multi-rate files hold each rate whole, one after the other.
bool beginsAnotherRate(const AVFormatContext& container, const AVPacket& packet,
                       const Decoder& decoder)
{
    const AVStream& stream = *container.streams[packet.stream_index];
    const auto time = ffmpeg::timeOf(packet, stream);
    return stream.codecpar->codec_type == AVMEDIA_TYPE_AUDIO && time == 0s
           && decoder.position() > 10s && decoder.hasReachedLength();
}

/// How many bytes the whole file has at least, by the header that the demuxer has just read; 0 if
/// that does not say. It tells a cut even where the header gives no length in time.
std::int64_t declaredSize(AVIOContext* input)
{
    const std::int64_t headerEnd = avio_tell(input);
    const auto numberAt = [&](std::int64_t place) -> std::int64_t {
        // Going back works only within the buffer, which holds any ordinary header.
        const bool isThere =
            place >= 0 && place + 4 <= headerEnd && avio_seek(input, place, SEEK_SET) >= 0;
        const std::uint32_t number = isThere ? avio_rb32(input) : 0;
        avio_seek(input, headerEnd, SEEK_SET);
        return number;
    };

    if (numberAt(0) == MKBETAG('.', 'r', 'a', 0xFD))
        return numberAt(numberAt(4) >> 16 == 3 ? 18 : 12); // by the version

    constexpr int chunkHeader = 18; // which some encoders count twice
    const std::int64_t chunk = headerEnd - chunkHeader;
    const std::int64_t size =
        numberAt(chunk) == MKBETAG('D', 'A', 'T', 'A') ? numberAt(chunk + 4) : 0;
    return size > chunkHeader ? chunk + size - chunkHeader : 0;
}

/// An encoder that records live cannot go back to complete its header, and claims one hour.
void forgetMadeUpLength(AVFormatContext& container)
{
    for (AVStream* stream : std::span(container.streams, container.nb_streams)) {
        if (ffmpeg::lengthOf(*stream, container) == 1h)
            stream->duration = 0;
    }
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

    // Whatever else is not text may be MP3, which can start anywhere in a frame.
    const bool isFrame = signature >= "\xFF\xE0" && !signature.starts_with("\xFF\xFE");
    return isFrame || signature.starts_with("ID3") || !isText(signature) ? "mp3" : nullptr;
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
    if (wholeSize == 0)
        forgetMadeUpLength(*container);
    // Outside .rm files nothing but sound follows the header, so the bytes tell the length.
    const bool isBare = file.size() && container->nb_streams > 0
                        && container->streams[0]->duration == AV_NOPTS_VALUE;
    Decoder decoder(queue, isBare ? *file.size() - avio_tell(input.get()) : 0);
    decodeAll(*container, input, decoder);
    input.rethrowAnyFailure();
    return decoder.finish(avio_tell(input.get()) < wholeSize);
}

} // namespace player
