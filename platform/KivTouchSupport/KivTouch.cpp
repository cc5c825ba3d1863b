#include "KivTouch.h"

#include <QCoreApplication>
#include <QMouseEvent>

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
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
