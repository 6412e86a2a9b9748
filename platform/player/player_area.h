#pragma once

#include "platform/player/status.h"

#include <QWidget>

namespace player {

/// What the listener sees of the player: its state in words, the time, and a line of progress.
class PlayerArea : public QWidget {
public:
    explicit PlayerArea(QWidget* parent);

    const Status& status() const { return status_; }
    void setStatus(const Status& status);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Status status_;
};

} // namespace player
