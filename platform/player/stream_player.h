#pragma once

#include "platform/player/playback.h"
#include "platform/player/player_area.h"
#include "platform/player/transport.h"

#include <QWidget>

#include <memory>

namespace player {

/// The streaming player. Its four operations succeed in every state and return at once; how
/// things go, it tells the listener in its own area and nobody else.
class StreamPlayer : public QWidget {
public:
    StreamPlayer();

    void StreamSource(std::string_view address);
    void StartPlayback();
    void PausePlayback();
    void StopPlayback();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void perform(Transport::Action action);
    void loadEngine();
    void begin();
    void refresh();
    void present(Status status);

    PlayerArea area_{this};
    Transport transport_;
    bool engineAskedFor_ = false;
    std::optional<const Engine*> engine_; // empty while it loads, null if it is missing
    bool beginsOnceLoaded_ = false;
    std::unique_ptr<Playback> playback_;
};

} // namespace player
