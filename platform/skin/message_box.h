#pragma once

#include <QString>

namespace skin {

/// A skinned box with the message and an OK button. Returns once it is dismissed, in whatever way.
void showMessageBox(const QString& title, const QString& message);

} // namespace skin
