#pragma once

#include "kivwidgets_global.h"

#include <QPoint>
#include <QRect>
#include <QVector>

#include <memory>

class QWidget;

// What the move handler knows of one screen.
struct MoveScreen {
    QRect geometry;
    QRect availableGeometry;
    qreal devicePixelRatio = 1.0;
};

// Where the move handler reads the screens from. The default reads Qt's
// screens; tests install one with made-up screens.
class KIVWIDGETS_AUTOTEST_EXPORT MoveScreenSource {
public:
    virtual ~MoveScreenSource();
    virtual QVector<MoveScreen> screens() const = 0;
    // Index into screens(); out of range means none.
    virtual int primaryScreen() const = 0;
    virtual int screenOf(const QWidget *widget) const = 0;
    virtual QPoint cursorPos() const = 0;

    static std::shared_ptr<const MoveScreenSource> current();
    // A null source restores the one that reads Qt's screens.
    static void setCurrent(std::shared_ptr<const MoveScreenSource> source);
};

namespace KivMoveGeometry {

// The screen containing the point, else the first one whose geometry widened
// by a pixel to the right and bottom contains it (a pointer on the far edge),
// else -1.
KIVWIDGETS_AUTOTEST_EXPORT int screenIndexAt(const QVector<MoveScreen> &screens, const QPoint &pos);
// The screen at the point, the primary one when none is.
KIVWIDGETS_AUTOTEST_EXPORT MoveScreen screenFor(const QVector<MoveScreen> &screens, int primary, const QPoint &pos);
// True when the point lies on the part of the screen the system reserves.
KIVWIDGETS_AUTOTEST_EXPORT bool isInReservedArea(const MoveScreen &screen, const QPoint &pos);
// Pushes rect back into scope edge by edge: left, top, right, bottom.
KIVWIDGETS_AUTOTEST_EXPORT QRect clampToScope(QRect rect, const QRect &scope);
// The part of rect that lies outside own (one strip, the last overflowing
// edge of left, top, right, bottom winning); null when rect lies inside.
KIVWIDGETS_AUTOTEST_EXPORT QRect overflowStrip(const QRect &rect, const QRect &own);
// rect unchanged when it lies on own or hangs over wholly onto another
// screen, otherwise moved back onto own.
KIVWIDGETS_AUTOTEST_EXPORT QRect keepOnScreen(const QRect &rect, const QRect &own, const QVector<MoveScreen> &screens);

} // namespace KivMoveGeometry
