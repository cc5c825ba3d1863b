/*
 * Turns raw enter and leave events into a hover signal that treats the button and its pop-up as
 * one area. Leaving either of them starts a short timer; when it fires, onTimerOut() looks where
 * the pointer is and emits hover(false) only if it is in neither. Showing and hiding the pop-up is
 * left to callers, through showPopupWidget() and hidePopupWidget().
 */
#include "basic/buttons/KivHoverButton.h"

#include "KivTouch.h"

#include <QCursor>
#include <QLayout>
#include <QMouseEvent>
#include <QTimer>

namespace {

// Time the pointer has to get between the button and its pop-up.
constexpr int kLeaveGraceMs = 100;

bool onTouchDevice()
{
    return KivTouch::instance()->deviceType() == KivTouch::TouchDevice;
}

} // namespace

KivHoverButton::KivHoverButton(QWidget *parent) : QToolButton(parent), m_leaveTimer(new QTimer(this))
{
    // Starting a running timer restarts it, so a quick series of leaves ends in one check.
    m_leaveTimer->setSingleShot(true);
    m_leaveTimer->setInterval(kLeaveGraceMs);
    connect(m_leaveTimer, &QTimer::timeout, this, &KivHoverButton::onTimerOut);
}

KivHoverButton::~KivHoverButton() = default;

void KivHoverButton::registerPopupWidget(QWidget *popup)
{
    m_popup = popup;
    if (m_popup)
        m_popup->installEventFilter(this);
}

void KivHoverButton::unRegisterPopupWidget()
{
    // onTimerOut() still counts the pop-up's area after this, as the pointer is kept.
    if (m_popup)
        m_popup->removeEventFilter(this);
}

void KivHoverButton::showPopupWidget(const QPoint &position)
{
    if (!m_popup)
        return;
    m_popup->move(position);
    m_popup->show();
    m_popup->raise();
}

void KivHoverButton::hidePopupWidget(bool deleteIt)
{
    if (!m_popup)
        return;
    m_popup->hide();
    if (deleteIt) {
        m_popup->deleteLater();
        // Cleared at once, because deleteLater() leaves the object alive until the event loop gets
        // to it.
        m_popup = nullptr;
    }
}

void KivHoverButton::setOffsetMargins(const QMargins &margins)
{
    m_offsetMargins = margins;
}

void KivHoverButton::setIsSubtractShadow(bool subtract)
{
    m_subtractShadow = subtract;
}

void KivHoverButton::onTimerOut()
{
    if (!m_popup)
        return;
    QRect popupArea = m_popup->rect();
    if (m_subtractShadow && m_popup->layout())
        popupArea = popupArea.marginsRemoved(m_popup->layout()->contentsMargins());
    const QPoint cursor = QCursor::pos();
    // No signal and no new timer here: the pop-up's own Leave event starts the next check.
    if (popupArea.contains(m_popup->mapFromGlobal(cursor)))
        return;
    const QMargins &m = m_offsetMargins;
    // With the default top margin of -20, a button 30 pixels high counts from y = -20 to 29, which
    // bridges a gap to a pop-up above it.
    const QRect buttonArea = rect().adjusted(m.left(), m.top(), m.right(), m.bottom());
    if (!buttonArea.contains(mapFromGlobal(cursor)))
        emit hover(false);
}

bool KivHoverButton::eventFilter(QObject *watched, QEvent *event)
{
    // Comparing with m_popup ignores a pop-up that was registered earlier and has since been
    // replaced.
    if (isEnabled() && m_popup && watched == m_popup && m_popup->isVisible()) {
        if (event->type() == QEvent::Leave)
            m_leaveTimer->start();
        else if (event->type() == QEvent::WindowDeactivate)
            emit hover(false);
    }
    return QToolButton::eventFilter(watched, event);
}

void KivHoverButton::mousePressEvent(QMouseEvent *event)
{
    QToolButton::mousePressEvent(event);
}

void KivHoverButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (isEnabled() && onTouchDevice() && rect().contains(event->pos())) {
        // A tap has no hover: it shows the button pressed and announces the hover.
        QToolButton::mousePressEvent(event);
        emit hover(true);
        // The base release handler is skipped, so a tap emits no clicked signal from here.
        return;
    }
    QToolButton::mouseReleaseEvent(event);
}

void KivHoverButton::enterEvent(QEvent *event)
{
    QToolButton::enterEvent(event);
    if (isEnabled() && !onTouchDevice())
        emit hover(true);
}

void KivHoverButton::leaveEvent(QEvent *event)
{
    QToolButton::leaveEvent(event);
    if (isEnabled())
        m_leaveTimer->start();
}
