// FFmpeg's objects, each with one owner.
#pragma once

#include "platform/player/status.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <initializer_list>
#include <memory>
#include <new>
#include <string>
#include <utility>

namespace player::ffmpeg {

template <auto release>
struct Deleter {
    void operator()(auto* object) const { release(&object); }
};

template <typename T, auto release>
using Owner = std::unique_ptr<T, Deleter<release>>;

inline void releaseReader(AVIOContext** reader)
{
    av_freep(&(*reader)->buffer);
    avio_context_free(reader);
}

using Connection = Owner<AVIOContext, avio_closep>;
using Reader = Owner<AVIOContext, releaseReader>;
using Container = Owner<AVFormatContext, avformat_close_input>;
using Packet = Owner<AVPacket, av_packet_free>;
using Codec = Owner<AVCodecContext, avcodec_free_context>;
using Frame = Owner<AVFrame, av_frame_free>;
using Resampler = Owner<SwrContext, swr_free>;

template <typename T>
T* allocated(T* object)
{
    if (!object)
        throw std::bad_alloc();
    return object;
}

class Options {
public:
    Options(std::initializer_list<std::pair<const char*, std::string>> options)
    {
        for (const auto& [name, value] : options)
            av_dict_set(&dictionary_, name, value.c_str(), 0);
    }
    Options(const Options&) = delete;
    Options& operator=(const Options&) = delete;
    ~Options() { av_dict_free(&dictionary_); }

    AVDictionary** get() { return &dictionary_; }

private:
    AVDictionary* dictionary_ = nullptr;
};

/// Process-wide settings. Call it once, before anything else.
void configure();

/// Opens a freshly allocated `container` as `format` and no other. On failure it is left empty and
/// FFmpeg's error code is returned.
int open(Container& container, const std::string& address, const char* format, Options options);

/// What an error code from connecting to a host means to the listener.
State failureOf(int error);

/// When the packet is due, if it says.
std::optional<Duration> timeOf(const AVPacket& packet, const AVStream& stream);

/// How long the stream is, if its header says.
std::optional<Duration> lengthOf(const AVStream& stream, const AVFormatContext& container);

} // namespace player::ffmpeg
