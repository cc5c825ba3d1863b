#include "KivToolButton.h"

#include <QIcon>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

KivToolButton::KivToolButton(QWidget *parent)
    : QToolButton(parent)
{
    for (QColor &c : m_colors)
        c = palette().color(QPalette::ButtonText);
}

void KivToolButton::setShowText(const QString &text, int pixelSize)
{
    m_text = text;
    if (pixelSize > 0)
        m_pixelSize = pixelSize;
    updateGeometry();
    update();
}

void KivToolButton::setTextAlign(Qt::Alignment alignment)
{
    m_align = alignment;
    update();
}

void KivToolButton::setImages(const QString &normal, const QString &hover, const QString &checked,
                              const QString &checkedHover)
{
    m_images[Normal] = normal;
    m_images[Hover] = hover;
    m_images[Checked] = checked;
    m_images[CheckedHover] = checkedHover;
    update();
}

void KivToolButton::setImageSize(const QSize &size)
{
    m_imageSize = size;
    updateGeometry();
    update();
}

void KivToolButton::setFontColor(const QColor &normal, const QColor &hover, const QColor &checked,
                                 const QColor &checkedHover)
{
    m_colors[Normal] = normal;
    m_colors[Hover] = hover;
    m_colors[Checked] = checked;
    m_colors[CheckedHover] = checkedHover;
    update();
}

void KivToolButton::setPaddingImageFont(int padding)
{
    m_padding = qMax(0, padding);
    updateGeometry();
    update();
}

void KivToolButton::setButtonHovered(bool hovered)
{
    m_forcedHover = hovered;
    update();
}

KivToolButton::State KivToolButton::currentState() const
{
    const bool hovered = m_pointerInside || m_forcedHover;
    if (isChecked())
        return hovered ? CheckedHover : Checked;
    return hovered ? Hover : Normal;
}

void KivToolButton::enterEvent(QEvent *event)
{
    m_pointerInside = true;
    update();
    QToolButton::enterEvent(event);
}

void KivToolButton::leaveEvent(QEvent *event)
{
    m_pointerInside = false;
    update();
    QToolButton::leaveEvent(event);
}

QSize KivToolButton::sizeHint() const
{
    QFont f = font();
    f.setPixelSize(m_pixelSize);
    const int textWidth = QFontMetrics(f).horizontalAdvance(m_text);
    const QMargins m = contentsMargins();
    const int w = m.left() + m_imageSize.width() + (m_text.isEmpty() ? 0 : m_padding + textWidth) + m.right();
    const int h = m.top() + qMax(m_imageSize.height(), QFontMetrics(f).height()) + m.bottom();
    return QSize(w, h);
}

void KivToolButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    opt.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, opt);

    QFont f = font();
    f.setPixelSize(m_pixelSize);
    const QFontMetrics fm(f);
    const QRect area = contentsRect();
    const bool showText = !m_text.isEmpty() && toolButtonStyle() != Qt::ToolButtonIconOnly;
    const int textWidth = showText ? qMin(fm.horizontalAdvance(m_text), area.width()) : 0;
    const int contentWidth = m_imageSize.width() + (showText ? m_padding + textWidth : 0);

    int x = area.left();
    if (m_align & Qt::AlignHCenter)
        x += (area.width() - contentWidth) / 2;
    else if (m_align & Qt::AlignRight)
        x = area.right() - contentWidth + 1;

    const QString image = currentImage();
    if (!image.isEmpty()) {
        const QRect imageRect(x, area.top() + (area.height() - m_imageSize.height()) / 2, m_imageSize.width(),
                              m_imageSize.height());
        QIcon(image).paint(&painter, imageRect, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    }
    if (showText) {
        painter.setFont(f);
        painter.setPen(currentFontColor());
        const QRect textRect(x + m_imageSize.width() + m_padding, area.top(), textWidth, area.height());
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                         fm.elidedText(m_text, Qt::ElideRight, textRect.width()));
    }
}
