#pragma once

#include "platform/player/stream_player.h"
#include "tests/support/rig.h"

#include <QCoreApplication>

/// A player on screen, pressed as the main window presses it.
struct Listener : player::StreamPlayer {
    Listener()
    {
        resize(289, 65);
        show();
    }

    void play(const QString& address)
    {
        StopPlayback();
        StreamSource(address.toStdString());
        StartPlayback();
    }

    const player::Status& status() const
    {
        return dynamic_cast<player::PlayerArea&>(*findChild<QWidget*>()).status();
    }

    [[nodiscard]] bool sees(player::State state, std::chrono::milliseconds limit = 30s) const
    {
        return eventually([&] { return status().state == state; }, limit);
    }
};

/// The player's threads end by themselves, soon after their playback.
[[nodiscard]] inline bool threadsFallTo(long count)
{
    return eventually(
        [&] { return statusOf(QCoreApplication::applicationPid(), "Threads") <= count; });
}
