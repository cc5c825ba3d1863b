#pragma once

#include "kivwidgets_global.h"

#include <QIcon>
#include <QPushButton>

// A push button that draws an icon just right of its centred text.
class KIVWIDGETS_EXPORT IconButton : public QPushButton {
    Q_OBJECT
public:
    static constexpr int kDefaultIconSize = 12;

    explicit IconButton(const QString &text, const QIcon &icon, QWidget *parent = nullptr);

    // The drawn icon, not QPushButton's own; neither resizes nor repaints.
    void setIcon(const QIcon &icon);
    void setIconSize(const QSize &size);
    // Sets the text and fits the width to text and icon.
    void setButtonText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fitWidth();

    QIcon m_icon;
    QSize m_iconSize { kDefaultIconSize, kDefaultIconSize };
};
