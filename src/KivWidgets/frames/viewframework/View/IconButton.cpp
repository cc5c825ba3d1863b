#include "frames/viewframework/View/IconButton.h"

#include <QPainter>

namespace {
constexpr int kWidthPadding = 25;
constexpr int kIconGap = 2;
} // namespace

IconButton::IconButton(const QString &text, const QIcon &icon, QWidget *parent)
    : QPushButton(text, parent), m_icon(icon)
{
    fitWidth();
}

void IconButton::setIcon(const QIcon &icon)
{
    m_icon = icon;
}

void IconButton::setIconSize(const QSize &size)
{
    m_iconSize = size;
}

void IconButton::setButtonText(const QString &text)
{
    setText(text);
    fitWidth();
}

void IconButton::fitWidth()
{
    setFixedWidth(fontMetrics().horizontalAdvance(text()) + m_iconSize.width() + kWidthPadding);
}

void IconButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    const int textAdvance = fontMetrics().horizontalAdvance(text());
    const QRect target((width() + textAdvance) / 2 + kIconGap, (height() - m_iconSize.height()) / 2, m_iconSize.width(),
        m_iconSize.height());
    QPainter painter(this);
    painter.drawPixmap(target, m_icon.pixmap(m_iconSize, QIcon::Normal, QIcon::Off));
}
