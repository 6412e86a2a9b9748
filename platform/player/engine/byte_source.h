#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace player {

/// A file that is read once, from its start to its end.
class ByteSource {
public:
    virtual ~ByteSource() = default;

    /// Waits for at least one byte and returns how many came, or 0 at the end. Throws `Failure`.
    virtual std::size_t read(std::span<char> into) = 0;
    virtual std::optional<std::int64_t> size() const = 0;
};

} // namespace player
