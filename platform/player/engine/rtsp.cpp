#include "platform/player/engine/rtsp.h"

#include "platform/player/engine/decoder.h"
#include "platform/player/engine/patience.h"

namespace player {
namespace {

using namespace std::chrono_literals;

/// One session with the server, from where the decoder stands. Returns 0 if the server said that
/// the recording is over, or else FFmpeg's error code.
int receive(const std::string& address, Decoder& decoder, Patience& patience)
{
    ffmpeg::Container container(ffmpeg::allocated(avformat_alloc_context()));
    container->interrupt_callback = patience.interrupter();
    // Over TCP a poor line loses no packets, and no router stands in the way.
    int result = ffmpeg::open(container, address, "rtsp",
                              {{"protocol_whitelist", "tcp"},
                               {"rtsp_transport", "tcp"},
                               {"allowed_media_types", "audio"},
                               {"initial_pause", "1"},
                               {"timeout", Patience::timeoutOption()}});

    const Duration from = decoder.position();
    if (result >= 0 && from > 0s)
        result = av_seek_frame(container.get(), -1, from.count(), 0);
    if (result >= 0)
        result = av_read_play(container.get());

    const ffmpeg::Packet packet(ffmpeg::allocated(av_packet_alloc()));
    while (result >= 0 && (result = av_read_frame(container.get(), packet.get())) >= 0) {
        // A server may start earlier than it was asked to. It counts in milliseconds.
        const auto time = ffmpeg::timeOf(*packet, *container->streams[packet->stream_index]);
        const bool isRepeat = from > 0s && time && *time < from - 2ms;
        if (!isRepeat && decoder.decode(*container, *packet))
            patience.restart();
        av_packet_unref(packet.get());
    }
    // A goodbye and a hang-up both read as the end of the file, but only after one does the server
    // still answer.
    return result == AVERROR_EOF && container && av_read_pause(container.get()) >= 0 ? 0 : result;
}

} // namespace

State playRtsp(const std::string& address, SoundQueue& queue)
{
    Patience patience(queue);
    Decoder decoder(queue);
    for (;;) {
        const Duration before = decoder.position();
        const int error = receive(address, decoder, patience);
        if (error == 0 || (decoder.position() == before && decoder.hasReachedLength()))
            return decoder.finish();
        if (!decoder.hasSound())
            return ffmpeg::failureOf(error);
        patience.awaitRetry();
    }
}

} // namespace player
