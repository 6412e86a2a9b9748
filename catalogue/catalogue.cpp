/*
 * Finds recordings in the built-in tables, by exact title or by row.
 */
#include "catalogue/catalogue.h"

#include "catalogue/tables.h"

#include <algorithm>

std::span<const std::u16string_view> CatalogueRows()
{
    return tables::rows;
}

const StreamEntry* FindStreamEntry(std::u16string_view text)
{
    const auto* entry = std::ranges::find(tables::streams, text, &StreamEntry::title);
    return entry == std::end(tables::streams) ? nullptr : entry;
}

const StreamEntry* RecordingOfRow(std::size_t row)
{
    const auto rows = CatalogueRows();
    if (row >= rows.size())
        return nullptr;

    const auto title = rows[row];
    // The second row of a title has one twin above it and takes the first match below. The first
    // row has none: its count drops straight below zero, and the main table answers.
    auto twinsAbove = std::ranges::count(rows.first(row), title);
    for (const StreamEntry& further : tables::furtherRecordings) {
        if (further.title == title && --twinsAbove == 0)
            return &further;
    }
    return FindStreamEntry(title);
}
