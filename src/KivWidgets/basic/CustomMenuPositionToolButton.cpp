#include "CustomMenuPositionToolButton.h"

#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionToolButton>

CustomMenuPositionToolButton::CustomMenuPositionToolButton(QWidget *parent) : QToolButton(parent) { }

void CustomMenuPositionToolButton::setMenu(QMenu *menu)
{
    QToolButton::setMenu(menu);
    if (!menu)
        return;
    menu->installEventFilter(this);
    connect(menu, &QMenu::triggered, this, &CustomMenuPositionToolButton::hideCustomPopup, Qt::UniqueConnection);
    connect(menu, &QMenu::aboutToHide, this, &CustomMenuPositionToolButton::hideCustomPopup, Qt::UniqueConnection);
}

void CustomMenuPositionToolButton::customOffset(int x, int y)
{
    m_offsetX = x;
    m_offsetY = y;
}

void CustomMenuPositionToolButton::customPopupWidget(QWidget *widget)
{
    m_customPopup = widget;
}

bool CustomMenuPositionToolButton::isPopupMenuMode() const
{
    return popupMode() == QToolButton::MenuButtonPopup;
}

void CustomMenuPositionToolButton::hideCustomPopup()
{
    if (m_customPopup)
        m_customPopup->hide();
}

bool CustomMenuPositionToolButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == menu() && isPopupMenuMode()) {
        if (event->type() == QEvent::Hide)
            m_shown = false;
        else if (event->type() == QEvent::Show)
            m_shown = true;
    }
    return false;
}

bool CustomMenuPositionToolButton::mouseEventHandler(QMouseEvent *event)
{
    QStyleOptionToolButton option;
    initStyleOption(&option);
    if (event->button() != Qt::LeftButton || !isPopupMenuMode())
        return false;
    const QRect arrow = style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, this);
    if (!arrow.isValid() || !arrow.contains(event->pos()))
        return false;

    if (m_shown) {
        hideCustomPopup();
    } else {
        if (menu())
            menu()->show();
        if (m_customPopup) {
            m_customPopup->show();
            m_customPopup->move(mapToGlobal(QPoint(0, 0)) + QPoint(m_offsetX, m_offsetY + height()));
        }
    }
    // After a show the menu's own Show has already set the flag, so this leaves
    // it clear; a press on the open menu normally reaches Qt's pop-up handling,
    // which closes the menu (and the widget with it) before the button sees it.
    m_shown = !m_shown;
    return true;
}

void CustomMenuPositionToolButton::mousePressEvent(QMouseEvent *event)
{
    if (!mouseEventHandler(event))
        QToolButton::mousePressEvent(event);
}

void CustomMenuPositionToolButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!mouseEventHandler(event))
        QWidget::mouseDoubleClickEvent(event);
}
