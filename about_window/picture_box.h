#pragma once

#include <QAbstractButton>

/// A picture, shown unscaled from the top left corner, that can be clicked.
class PictureBox : public QAbstractButton {
public:
    explicit PictureBox(QPixmap picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap picture_;
};
