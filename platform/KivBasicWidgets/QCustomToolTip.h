#pragma once

#include <QColor>
#include <QLabel>
#include <QMargins>
#include <QTimer>

// The one tool-tip window of the login widgets: a rounded dark label shown at
// a global position for a while.
class QCustomToolTip : public QLabel
{
    Q_OBJECT

public:
    static QCustomToolTip *instance();

    void setFontSize(int pixelSize);
    int fontSize() const { return m_fontSize; }

    // Shows text with its top left at pos for msecDisplayTime ms; widget is
    // the one it speaks for. wordWrap wraps long text; radius rounds the corners.
    static void showText(const QPoint &pos, const QString &text, QWidget *widget, int msecDisplayTime, bool wordWrap,
        const QMargins &margins, const QColor &textColor, const QColor &background, int radius);

private:
    QCustomToolTip();

    QTimer m_hideTimer;
    int m_fontSize = 12;
};
