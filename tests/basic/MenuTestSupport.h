#pragma once

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMouseEvent>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace MenuTest {

// A blue square inset two pixels in its 16 x 16 box.
inline const QString kIconSvg = QStringLiteral(":/basic_menus/icon.svg");

// Records the triggered(bool) calls that reach its slot.
class Receiver : public QObject
{
    Q_OBJECT
public:
    QList<bool> calls;
public slots:
    void onTriggered(bool checked) { calls.append(checked); }
};

// Runs step once a menu's local loop is running, then runExec (which blocks
// in that loop). A watchdog closes any pop-up left open so a failing step
// cannot hang the test.
inline void duringExec(const std::function<void()> &step, const std::function<void()> &runExec)
{
    QTimer::singleShot(0, step);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
    watchdog.start(5000);
    runExec();
}

inline void sendMove(QWidget *widget, const QPoint &pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

inline bool isReddish(const QColor &c)
{
    return c.red() - c.green() > 80 && c.red() - c.blue() > 80;
}

inline int countPixels(const QImage &image, const QRect &area, const std::function<bool(const QColor &)> &match)
{
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (match(image.pixelColor(x, y)))
                ++n;
        }
    }
    return n;
}

} // namespace MenuTest
