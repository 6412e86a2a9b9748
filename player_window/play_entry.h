#pragma once

#include "catalogue/catalogue.h"

/// The three calls of a Play, in the entry's order.
void playEntry(auto& player, const StreamEntry& entry)
{
    if (entry.callOrder == CallOrder::SourceFirst) {
        player.StreamSource(entry.streamAddress);
        player.StopPlayback();
    } else {
        player.StopPlayback();
        player.StreamSource(entry.streamAddress);
    }
    player.StartPlayback();
}
