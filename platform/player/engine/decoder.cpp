/*
 * Turns the packets of one recording into 16-bit samples for the sound queue. `decode` runs
 * packets through the codec of their stream, and the first stream to yield a frame becomes the
 * track; packets of other streams are passed over from then on. Frames are resampled to the
 * track's format and pushed, and the count of pushed samples gives the position. `finish` drains
 * the codec and judges by the length whether the recording was complete.
 */
#include "platform/player/engine/decoder.h"

#include <algorithm>

namespace player {

using namespace std::chrono_literals;

Decoder::Decoder(SoundQueue& queue, std::int64_t bytesOfSound)
    : queue_(queue), bytesOfSound_(bytesOfSound)
{
}

bool Decoder::decode(const AVFormatContext& container, const AVPacket& packet)
{
    // An empty packet would tell the codec that the stream has ended.
    if (packet.size == 0 || chosenStream_.value_or(packet.stream_index) != packet.stream_index)
        return false;

    const AVStream& stream = *container.streams[packet.stream_index];
    AVCodecContext* codec = codecFor(stream);
    if (!codec)
        return false;

    const std::int64_t before = samplesPushed_;
    avcodec_send_packet(codec, &packet);
    while (avcodec_receive_frame(codec, frame_.get()) >= 0) {
        if (!hasSound())
            beginTrack(container, stream, *codec);
        pushFrame();
    }
    // A codec may take a packet without giving a frame yet, or refuse a damaged one, so the sample
    // count decides whether there was sound.
    if (samplesPushed_ == before)
        return false;
    lastPacketTime_ = ffmpeg::timeOf(packet, stream).value_or(lastPacketTime_);
    return true;
}

State Decoder::finish(bool bytesAreMissing)
{
    if (!hasSound())
        return State::NotPlayable;

    AVCodecContext* codec = codecs_.at(*chosenStream_).get();
    // The null packet starts draining, after which the codec accepts no more packets. `decode`
    // must therefore not follow.
    avcodec_send_packet(codec, nullptr);
    while (avcodec_receive_frame(codec, frame_.get()) >= 0)
        pushFrame();

    if (bytesAreMissing || (declaredLength_ && !hasReachedLength()))
        return State::CutShort;
    // The exact length replaces the declared or estimated one.
    queue_.setLength(position());
    return State::Finished;
}

Duration Decoder::position() const
{
    return hasSound() ? format_.durationOf(samplesPushed_) : 0s;
}

// For a declared 20 s the slack is 2 s, so 18 s of sound are enough. A 2 s recording gets the
// minimum of 500 ms, and a ten-minute one the maximum of 3 s.
bool Decoder::hasReachedLength() const
{
    if (!declaredLength_)
        return false;
    // Encoders round the length to their blocks, which last up to a few seconds.
    const auto slack = std::clamp<Duration>(*declaredLength_ / 10, 500ms, 3s);
    // After a damaged stretch the sound falls short, but the last packet still has its time.
    return position() >= *declaredLength_ - slack
           || (lastPacketTime_ >= *declaredLength_ - slack && lastPacketTime_ <= *declaredLength_);
}

AVCodecContext* Decoder::codecFor(const AVStream& stream)
{
    // The entry is made even if the stream cannot be decoded, so its null codec is remembered and
    // the set-up is not repeated for every packet.
    const auto [known, isNew] = codecs_.try_emplace(stream.index);
    ffmpeg::Codec& codec = known->second;
    if (isNew && stream.codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
        codec.reset(avcodec_alloc_context3(avcodec_find_decoder(stream.codecpar->codec_id)));
        if (codec
            && (avcodec_parameters_to_context(codec.get(), stream.codecpar) < 0
                || avcodec_open2(codec.get(), nullptr, nullptr) < 0))
            codec.reset();
    }
    return codec.get();
}

void Decoder::beginTrack(const AVFormatContext& container, const AVStream& stream,
                         const AVCodecContext& codec)
{
    chosenStream_ = stream.index;
    // A source with 96000 Hz and six channels becomes a track with 48000 Hz and two; the resampler
    // bridges the difference.
    format_ = {std::clamp(frame_->sample_rate, 8000, 48000),
               std::clamp(frame_->ch_layout.nb_channels, 1, 2)};
    declaredLength_ = ffmpeg::lengthOf(stream, container);

    queue_.beginTrack(format_);
    // Without a declared length, size and bit rate give an estimate: 1,000,000 bytes at 64,000
    // bits a second make 125 s.
    if (declaredLength_)
        queue_.setLength(*declaredLength_);
    else if (bytesOfSound_ > 0 && codec.bit_rate > 0)
        queue_.setLength(
            Duration(av_rescale(bytesOfSound_, 8 * Duration::period::den, codec.bit_rate)));
}

/// The track keeps the format of its first frame, even if later frames differ.
bool Decoder::prepareResampler()
{
    const std::tuple input{frame_->format, frame_->sample_rate, frame_->ch_layout.nb_channels};
    // Kept while the input stays the same, because a resampler can hold samples over from one
    // frame to the next.
    if (resampler_ && input == resamplerInput_)
        return true;

    AVChannelLayout layout;
    av_channel_layout_default(&layout, format_.channels);
    SwrContext* resampler = nullptr;
    swr_alloc_set_opts2(&resampler, &layout, AV_SAMPLE_FMT_S16, format_.rate, &frame_->ch_layout,
                        AVSampleFormat(frame_->format), frame_->sample_rate, 0, nullptr);
    resampler_.reset(resampler);
    resamplerInput_ = input;
    if (resampler && swr_init(resampler) < 0)
        resampler_.reset();
    return resampler_ != nullptr;
}

void Decoder::pushFrame()
{
    if (!prepareResampler())
        return;

    // This is an upper bound that includes samples still held in the resampler. The buffer is cut
    // to the real count after the conversion.
    const int room = std::max(0, swr_get_out_samples(resampler_.get(), frame_->nb_samples));
    samples_.resize(std::size_t(room) * format_.channels);
    auto* output = reinterpret_cast<std::uint8_t*>(samples_.data());
    const int frames =
        swr_convert(resampler_.get(), &output, room,
                    const_cast<const std::uint8_t**>(frame_->extended_data), frame_->nb_samples);

    samples_.resize(std::size_t(std::max(0, frames)) * format_.channels);
    queue_.push(samples_);
    // Counts single samples, not frames, so one stereo frame adds two.
    samplesPushed_ += std::ssize(samples_);
}

} // namespace player
