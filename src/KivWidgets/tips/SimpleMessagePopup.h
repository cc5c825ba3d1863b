#pragma once

#include "kivwidgets_global.h"

#include <QColor>
#include <QTextDocument>
#include <QWidget>

// A short-lived notice: white text on a translucent dark rounded rectangle
// that closes and deletes itself after its display time. Shown through the
// static popupSimpleMessage functions; without a parent it goes over the
// active window, else over the window under the cursor, else on the screen.
class KIVWIDGETS_EXPORT SimpleMessagePopup : public QWidget {
    Q_OBJECT

public:
    static constexpr int kDefaultDisplayMs = 1000;

    SimpleMessagePopup(const QString &text, QWidget *parent, int maxWidth, const QColor &color);

    // Centred over parent for kDefaultDisplayMs.
    static void popupSimpleMessage(const QString &text, QWidget *parent, int maxWidth);
    // Centred over parent.
    static void popupSimpleMessage(const QString &text, int displayMs, QWidget *parent, int maxWidth);
    // Centred on a point given as fractions of the parent's width and height.
    static QWidget *popupSimpleMessage(const QString &text, int displayMs, const QPointF &relativePos, QWidget *parent);
    // Centred over the rectangle (origin, area) of the active window.
    static void popupSimpleMessage(const QString &text, int displayMs, const QSize &area, const QPoint &origin);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QTextDocument m_textDocument;
    QColor m_backgroundColor;
};

// The width the bubble's text may take before it wraps.
KIVWIDGETS_AUTOTEST_EXPORT int simpleMessageTextWidthLimit(int maxWidth, const QWidget *parent);
