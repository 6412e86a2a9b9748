// A .ram file: a few lines of text that name the streams to play.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace player {

/// Holds only http, https and rtsp addresses, their schemes in small letters. Nothing else that a
/// host writes ever reaches FFmpeg.
struct Metafile {
    static constexpr std::size_t sizeLimit = 64 * 1024;

    std::vector<std::string> addresses;
    /// The lines after `--stop--`, for when none of the others plays.
    std::vector<std::string> fallbacks;
};

Metafile parseMetafile(std::string_view bytes);

} // namespace player
