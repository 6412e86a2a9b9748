#pragma once

#include <QComboBox>

#include <optional>

/// A right-to-left field with a drop-down list. Unlike a plain QComboBox it never changes what the
/// listener typed or chose, and it leaves the window's shortcuts alone.
class TitleBox : public QComboBox {
public:
    explicit TitleBox(const QString& prompt);

    /// The row that the text was picked from; none if it was typed.
    std::optional<int> chosenRow() const;

    void showPopup() override;

protected:
    bool event(QEvent* event) override;

private:
    void selectText();

    bool typed_ = false;
};
