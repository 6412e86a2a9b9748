#include "platform/player/engine/ffmpeg.h"

namespace player::ffmpeg {
namespace {

Duration toDuration(std::int64_t ticks, AVRational timeBase)
{
    return Duration(av_rescale_q(ticks, timeBase, {1, Duration::period::den}));
}

} // namespace

void configure()
{
    av_log_set_level(AV_LOG_QUIET);
    avformat_network_init();

    // The .rm demuxer adds to a seek index for as long as it reads, up to 4 MiB an hour, and has no
    // switch for it. It does carry on when the index cannot grow. No sound needs a block this
    // large, so the limit also turns down headers that ask for gigabytes.
    av_max_alloc(1 << 20);
}

int open(Container& container, const std::string& address, const char* format, Options options)
{
    av_dict_set(options.get(), "format_whitelist", format, 0);
    AVFormatContext* opening = container.release(); // FFmpeg frees it on failure
    const int result =
        avformat_open_input(&opening, address.c_str(), av_find_input_format(format), options.get());
    container.reset(opening);
    return result;
}

State failureOf(int error)
{
    switch (error) {
    case AVERROR_HTTP_BAD_REQUEST:
    case AVERROR_HTTP_UNAUTHORIZED:
    case AVERROR_HTTP_FORBIDDEN:
    case AVERROR_HTTP_NOT_FOUND:
    case AVERROR_HTTP_OTHER_4XX:
        return State::NotFound;
    case AVERROR_INVALIDDATA:
    case AVERROR(EINVAL): // a redirect to a protocol that is not allowed
        return State::NotPlayable;
    default:
        return State::Unreachable;
    }
}

std::optional<Duration> timeOf(const AVPacket& packet, const AVStream& stream)
{
    if (packet.pts == AV_NOPTS_VALUE)
        return std::nullopt;
    return toDuration(packet.pts, stream.time_base);
}

std::optional<Duration> lengthOf(const AVStream& stream, const AVFormatContext& container)
{
    const Duration length = stream.duration > 0 ? toDuration(stream.duration, stream.time_base)
                                                : Duration(container.duration);
    return length > Duration::zero() ? std::optional(length) : std::nullopt;
}

} // namespace player::ffmpeg
