// The built-in catalogue: the rows that the listener sees, and the recordings behind them.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

/// Whether Play hands the player the new address before or after stopping it.
enum class CallOrder { SourceFirst, StopFirst };

struct StreamEntry {
    CallOrder callOrder;
    std::string_view streamAddress;
    std::u16string_view title;
};

/// Group headings and sermon titles, in the order in which they are shown.
std::span<const std::u16string_view> CatalogueRows();

/// The entry whose title is exactly `text`, or null.
const StreamEntry* FindStreamEntry(std::u16string_view text);

/// The recording behind a row, counted from 0; null for a heading. A title that stands on several
/// rows has as many recordings: its n-th row gives the n-th.
const StreamEntry* RecordingOfRow(std::size_t row);
