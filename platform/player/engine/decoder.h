// packets → samples
#pragma once

#include "platform/player/engine/ffmpeg.h"
#include "platform/player/engine/sound_queue.h"

#include <map>
#include <tuple>
#include <vector>

namespace player {

/// Makes one track in the queue from the packets of one recording, whatever its codec.
///
/// A multi-rate file declares audio streams that never send a packet, so none is chosen in
/// advance: the first one that gives sound is the recording.
class Decoder {
public:
    /// `bytesOfSound`, if known, gives the length of a recording whose header has none.
    explicit Decoder(SoundQueue& queue, std::int64_t bytesOfSound = 0);

    /// Returns whether the packet gave sound. A damaged one is passed over.
    bool decode(const AVFormatContext& container, const AVPacket& packet);
    /// Hands over what the codec still holds, and tells how the recording ended.
    State finish(bool bytesAreMissing = false);

    bool hasSound() const { return chosenStream_.has_value(); }
    Duration position() const;
    /// Whether the header gives a length, and the sound so far comes close to it.
    bool hasReachedLength() const;

private:
    AVCodecContext* codecFor(const AVStream& stream);
    void beginTrack(const AVFormatContext& container, const AVStream& stream,
                    const AVCodecContext& codec);
    bool prepareResampler();
    void pushFrame();

    SoundQueue& queue_;
    const std::int64_t bytesOfSound_;
    std::map<int, ffmpeg::Codec> codecs_; // by stream; null if it cannot be decoded
    std::optional<int> chosenStream_;
    std::optional<Duration> declaredLength_;
    ffmpeg::Frame frame_{ffmpeg::allocated(av_frame_alloc())};
    ffmpeg::Resampler resampler_;
    std::tuple<int, int, int> resamplerInput_; // sample format, rate, channels
    SoundFormat format_;
    std::vector<Sample> samples_;
    std::int64_t samplesPushed_ = 0;
    Duration lastPacketTime_{};
};

} // namespace player
