/*
 * Filters the application's events to learn which kind of device was pressed last and to announce
 * mouse presses. instance() installs the filter once the application object exists. Mouse presses
 * then pass through reportMousePress(), which drops repeats, and the events themselves go on to
 * their receivers.
 */
#include "KivTouch.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

KivTouch::KivTouch() = default;

namespace {
bool g_hasKivDisplay = false;
}

bool KivTouch::hasKivDisplay()
{
    return g_hasKivDisplay;
}

void KivTouch::setHasKivDisplay(bool has)
{
    g_hasKivDisplay = has;
}

KivTouch *KivTouch::instance()
{
    static KivTouch touch;
    // Asked before the application existed, it starts watching on a later call.
    if (!touch.m_watching) {
        if (QCoreApplication *app = QCoreApplication::instance()) {
            app->installEventFilter(&touch);
            touch.m_watching = true;
        }
    }
    return &touch;
}

void KivTouch::setDeviceType(int type)
{
    if (m_deviceType == type)
        return;
    m_deviceType = type;
    emit deviceTypeChanged(type);
}

void KivTouch::onEnterWebEdit(QWidget *renderPage)
{
    // Held in a QPointer, which turns null by itself if the page is destroyed before the leave
    // call.
    m_webEdit = renderPage;
}

void KivTouch::onLeaveWebEdit()
{
    m_webEdit.clear();
}

bool KivTouch::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
        setDeviceType(TouchDevice);
        break;
    case QEvent::TabletPress:
        setDeviceType(PenDevice);
        break;
    case QEvent::MouseButtonPress:
        // Presses the system made from a touch leave the touch type standing.
        if (static_cast<QMouseEvent *>(event)->source() == Qt::MouseEventNotSynthesized)
            setDeviceType(MouseDevice);
        reportMousePress(watched, static_cast<QMouseEvent *>(event));
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void KivTouch::reportMousePress(QObject *watched, QMouseEvent *event)
{
    QWindow *window = qobject_cast<QWindow *>(watched);
    if (!window) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget)
            return;
        // Can be null, since a top-level widget has no window handle until its native window is
        // created; the signal then carries a null window.
        window = widget->window()->windowHandle();
    }
    // Equal time and position mean the same press at its next receiver: one at time 5000 on (10,
    // 20) that reaches the window, a button and its parent is emitted once. m_pressReported keeps
    // the initial zeros from counting as an earlier press.
    if (m_pressReported && event->timestamp() == m_lastPressTime && event->globalPos() == m_lastPressPos)
        return;
    m_pressReported = true;
    m_lastPressTime = event->timestamp();
    m_lastPressPos = event->globalPos();
    emit mousePressed(window, event->globalPos(), event->source() != Qt::MouseEventNotSynthesized);
}
