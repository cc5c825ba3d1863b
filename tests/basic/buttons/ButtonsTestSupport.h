#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <QtTest>

namespace ButtonsTest {

// Shows the widget and grabs it once it is exposed; a null image otherwise.
inline QImage shown(QWidget &widget)
{
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        return QImage();
    return widget.grab().toImage();
}

// The colour at a logical point of a grabbed image.
inline QColor at(const QImage &image, int x, int y)
{
    const qreal dpr = image.devicePixelRatioF();
    return image.pixelColor(qRound(x * dpr), qRound(y * dpr));
}

} // namespace ButtonsTest
