/*
 * Feeds arbitrary bytes to the metafile parser and aborts, which the fuzzer reports as a crash,
 * unless each address and fallback that comes back begins with http, https or rtsp and holds no
 * line break.
 */
#include "platform/player/engine/metafile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto metafile = player::parseMetafile({reinterpret_cast<const char*>(data), size});
    for (const auto& list : {metafile.addresses, metafile.fallbacks}) {
        for (const std::string& address : list) {
            const bool isAllowed = address.starts_with("http://") || address.starts_with("https://")
                                   || address.starts_with("rtsp://");
            if (!isAllowed || address.find_first_of("\r\n") != std::string::npos)
                std::abort();
        }
    }
    return 0;
}
