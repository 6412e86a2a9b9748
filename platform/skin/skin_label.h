#pragma once

#include <QLabel>

namespace skin {

/// One centred line of text that always fits its box.
class SkinLabel : public QLabel {
public:
    enum Role { Text, Heading };

    SkinLabel(const QString& caption, const QFont& font, Role role = Text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Role role_;
};

} // namespace skin
