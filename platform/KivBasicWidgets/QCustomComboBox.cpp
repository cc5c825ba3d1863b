#include "QCustomComboBox.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWheelEvent>

QCustomComboBox::QCustomComboBox(QWidget *parent, bool wheelNeedsFocus)
    : QComboBox(parent)
    , m_wheelNeedsFocus(wheelNeedsFocus)
{
}

void QCustomComboBox::setEnableClickLineEdit(bool enable)
{
    m_clickLineEdit = enable;
    watchLineEdit();
}

void QCustomComboBox::setPopupWidth(int width)
{
    m_popupWidth = width;
}

void QCustomComboBox::showPopup()
{
    // Constrain before the base places the list, so its geometry honours the width.
    QWidget *container = view()->window();
    if (m_popupWidth > 0) {
        container->setFixedWidth(m_popupWidth);
    } else {
        container->setMinimumWidth(0);
        container->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    QComboBox::showPopup();
    // The list can also close without hidePopup (a click outside it).
    if (m_container != container) {
        m_container = container;
        container->installEventFilter(this);
    }
    if (!m_popupOpen && container->isVisible()) {
        m_popupOpen = true;
        emit open();
    }
}

void QCustomComboBox::hidePopup()
{
    QComboBox::hidePopup();
    notifyClosed();
}

void QCustomComboBox::notifyClosed()
{
    if (!m_popupOpen)
        return;
    m_popupOpen = false;
    emit hide();
}

bool QCustomComboBox::event(QEvent *event)
{
    // setEditable() creates the line edit late; it is polished before it can be clicked.
    if (event->type() == QEvent::ChildPolished)
        watchLineEdit();
    return QComboBox::event(event);
}

void QCustomComboBox::watchLineEdit()
{
    QLineEdit *edit = lineEdit();
    if (edit == m_watchedLineEdit)
        return;
    if (m_watchedLineEdit)
        m_watchedLineEdit->removeEventFilter(this);
    m_watchedLineEdit = edit;
    if (edit)
        edit->installEventFilter(this);
}

bool QCustomComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedLineEdit && m_clickLineEdit && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (m_popupOpen)
            hidePopup();
        else
            showPopup();
        return true;
    }
    if (watched == m_container && event->type() == QEvent::Hide)
        notifyClosed();
    return QComboBox::eventFilter(watched, event);
}

void QCustomComboBox::wheelEvent(QWheelEvent *event)
{
    if (m_wheelNeedsFocus && !hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}
