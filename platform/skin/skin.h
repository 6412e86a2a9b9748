#pragma once

#include <QWidget>

namespace skin {

/// The skin control that each window carries. It shows nothing itself.
class Skin : public QObject {
public:
    explicit Skin(QObject* parent = nullptr);

    /// From now on the window, its frame and its controls wear the skin. The window grows by the
    /// frame, so that its contents keep their size. Call it before the window is shown.
    void SkinWindow(QWidget& window);
};

/// Marks a button as the one to press.
void emphasise(QWidget& button);

} // namespace skin
