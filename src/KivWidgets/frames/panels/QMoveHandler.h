#pragma once

#include "kivwidgets_global.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

class QWidget;

// Lets the user drag a widget by one or several handle widgets while the left
// button is held. The drag can be kept inside a move scope (in the
// coordinates of the widget's parent, global for a window); without one the
// widget is kept off the reserved part of its screen (the task bar). Presses
// on filter widgets (buttons on a title strip) start no drag. The handler
// never consumes an event and is a child of the widget it moves.
class KIVWIDGETS_EXPORT QMoveHandler : public QObject {
    Q_OBJECT

public:
    QMoveHandler(QWidget *widget, QWidget *handle, bool systemMove = false);
    QMoveHandler(QWidget *widget, const QList<QWidget *> &handles, bool systemMove = false);
    ~QMoveHandler() override;

    // Stored grown by the widget's contents margins of this moment, so that a
    // drawn shadow may leave the scope while the visible part stays in it.
    void setMoveScope(const QRect &scope);
    QRect moveScope() const;
    void setMoveFilterWidgets(const QList<QWidget *> &widgets);
    // Keeps a dragged widget on its screen unless the part that leaves it
    // lies wholly on another screen.
    void setCheckLayout(bool check);
    bool isMoving() const;

private:
    bool eventFilter(QObject *watched, QEvent *event) override;

    void installOn(QWidget *handle);
    void onLeftPress(QWidget *handle, const QPoint &localPos, const QPoint &globalPos);
    void onMove(const QPoint &globalPos);
    void moveWithinScope(const QPoint &globalPos);
    void moveOffReservedArea(const QPoint &globalPos);
    bool isOnFilterWidget(const QPoint &globalPos) const;
    QRect checkedLayout(const QRect &rect) const;

    QPointer<QWidget> m_widget;
    QPoint m_lastPos;
    bool m_pressed = false;
    QRect m_moveScope;
    QList<QPointer<QWidget>> m_filterWidgets;
    bool m_checkLayout = false;
    bool m_systemMove = false;
    bool m_moving = false;
    // The window system took this drag over (system move of a window).
    bool m_platformMoves = false;
};
