#include "KivToolButtonInRoom.h"

#include "basic/PictureCache_p.h"

#include <QFontMetrics>
#include <QPainter>

KivToolButtonInRoom::KivToolButtonInRoom(QWidget *parent) : QToolButton(parent)
{
    setAttribute(Qt::WA_Hover);
}

void KivToolButtonInRoom::setShowText(const QString &text, const int &pixelSize)
{
    m_showText = text;
    m_fontPixelSize = pixelSize;
}

void KivToolButtonInRoom::setImageSize(const QSize &size)
{
    m_imageSize = size;
}

void KivToolButtonInRoom::setPaddingImageFont(int padding)
{
    m_padding = padding;
}

void KivToolButtonInRoom::setFont(const int &pixelSize, const QColor &color)
{
    m_fontPixelSize = pixelSize;
    m_normalColor = color;
}

void KivToolButtonInRoom::setFontColor(
    const QColor &normal, const QColor &checked, const QColor &hover, const QColor &disabled)
{
    m_normalColor = normal;
    m_checkedColor = checked;
    m_hoverColor = hover;
    m_disabledColor = disabled;
}

void KivToolButtonInRoom::setTextAlign(Qt::Alignment alignment)
{
    m_textAlign = alignment;
}

void KivToolButtonInRoom::setShowCenter(bool showCenter)
{
    m_showCenter = showCenter;
}

void KivToolButtonInRoom::setRedTip(bool on)
{
    m_redTip = on;
}

void KivToolButtonInRoom::setImages(QString normal, const QString &hovered, const QString &disabled,
    const QString &checked, const QString &checkedHovered, const QString &sixth)
{
    m_images = QStringList { normal, hovered, disabled, checked, checkedHovered, sixth };
    repaint();
}

void KivToolButtonInRoom::setImages(
    const QString &normal, const QString &hovered, const QString &checked, const QString &checkedHovered)
{
    setImages(normal, hovered, normal, checked, checkedHovered, normal);
}

void KivToolButtonInRoom::setImages(const QString &normal, const QString &hovered, const QString &disabled)
{
    setImages(normal, hovered, disabled, normal, normal, normal);
}

void KivToolButtonInRoom::setImages(const QString &normal, const QString &hovered)
{
    setImages(normal, hovered, normal, normal, normal, normal);
}

void KivToolButtonInRoom::setImages(const QString &image)
{
    setImages(image, image, image, image, image, image);
}

void KivToolButtonInRoom::setButtonHovered(bool hovered)
{
    m_hovered = hovered;
    update();
}

QStringList KivToolButtonInRoom::lines() const
{
    return m_showText.split(QStringLiteral("\n"), Qt::KeepEmptyParts, Qt::CaseSensitive);
}

QFontMetrics KivToolButtonInRoom::textMetrics() const
{
    QFont f = font();
    f.setPixelSize(m_fontPixelSize);
    return QFontMetrics(f);
}

int KivToolButtonInRoom::textHeight() const
{
    if (m_showText.isEmpty())
        return 0;
    return textMetrics().height() * lines().size();
}

int KivToolButtonInRoom::textWidget() const
{
    if (m_showText.isEmpty())
        return 0;
    const QFontMetrics metrics = textMetrics();
    int widest = 0;
    for (const QString &line : lines())
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

QString KivToolButtonInRoom::getImage() const
{
    if (m_images.isEmpty())
        return QString();
    if (!isEnabled())
        return m_images.at(2);
    if (isChecked())
        return m_images.at(m_hovered ? 4 : 3);
    return m_images.at(m_hovered ? 1 : 0);
}

QRect KivToolButtonInRoom::getImageRect() const
{
    const int w = width();
    const int h = height();
    const QMargins m = contentsMargins();
    const int iw = m_imageSize.width();
    const int ih = m_imageSize.height();
    switch (toolButtonStyle()) {
    case Qt::ToolButtonTextUnderIcon:
        return m_showCenter ? QRect((w - iw) / 2, (h - ih - m_padding - textHeight()) / 2, iw, ih)
                            : QRect((w - iw) / 2, m.top(), iw, ih);
    case Qt::ToolButtonTextBesideIcon:
        return m_showCenter ? QRect(m.left() + (w - m.left() - m.right() - iw - textWidget() - m_padding) / 2,
                   (h - ih) / 2 - m.top(), iw, ih)
                            : QRect(m.left(), (h - ih) / 2 - m.top(), iw, ih);
    case Qt::ToolButtonIconOnly:
        return QRect((w - iw) / 2, (h - ih) / 2, iw, ih);
    default:
        return QRect();
    }
}

QRect KivToolButtonInRoom::getTextRect(int lineCount, int lineIndex) const
{
    const int w = width();
    const int h = height();
    const QMargins m = contentsMargins();
    const int iw = m_imageSize.width();
    const int ih = m_imageSize.height();
    const int n = qMax(1, lineCount);
    const int i = lineIndex;
    switch (toolButtonStyle()) {
    case Qt::ToolButtonTextUnderIcon:
        if (m_showCenter) {
            const int t = textHeight();
            return QRect(m.left(), m.top() + h / 2 + (t + m_padding + ih) / 2 - t + (t / n) * i,
                w - m.left() - m.right(), t / n);
        } else {
            const int a = h - m.top() - m.bottom() - ih - m_padding;
            return QRect(m.left(), m.top() + ih + m_padding + (a / n) * i, w - m.left() - m.right(), a / n);
        }
    case Qt::ToolButtonTextBesideIcon: {
        const int a = h - m.top() - m.bottom();
        if (m_showCenter)
            return QRect(getImageRect().right() + m_padding, m.top() + (a / n) * i, textWidget(), a / n);
        return QRect(
            m.left() + iw + m_padding, m.top() + (a / n) * i, w - m.left() - m.right() - iw - m_padding, a / n);
    }
    case Qt::ToolButtonTextOnly: {
        const int a = h - m.top() - m.bottom();
        return QRect(m.left() + m_padding, m.top() + (a / n) * i, w - m.left() - m.right(), a / n);
    }
    default:
        return QRect();
    }
}

void KivToolButtonInRoom::drawImag(QPainter &painter)
{
    const QRect rect = getImageRect();
    const QString path = getImage();
    if (path.isEmpty() || rect.isEmpty())
        return;
    const qreal ratio = PictureCache::ratioOf(painter);
    const QPixmap picture = path.contains(QStringLiteral(".svg")) ? PictureCache::svg(path, rect.size(), ratio)
                                                                  : PictureCache::scaled(path, rect.size(), ratio);
    painter.drawPixmap(rect.topLeft(), picture);
}

void KivToolButtonInRoom::drawText(QPainter &painter)
{
    if (m_showText.isEmpty())
        return;
    QFont f = painter.font();
    f.setPixelSize(m_fontPixelSize);
    painter.setFont(f);
    QColor color = m_normalColor;
    if (!isEnabled())
        color = m_disabledColor;
    else if (isChecked())
        color = m_checkedColor;
    else if (m_hovered)
        color = m_hoverColor;
    painter.setPen(color);

    const QStringList all = lines();
    const int n = all.size();
    for (int i = 0; i < n; ++i) {
        const QRect r = getTextRect(n, i);
        Qt::Alignment align = m_textAlign;
        if (n > 1)
            align = i == 0 ? (Qt::AlignLeft | Qt::AlignBottom) : (Qt::AlignLeft | Qt::AlignTop);
        painter.drawText(r, int(align), all.at(i));
    }
}

void KivToolButtonInRoom::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    QPainter painter(this);
    drawImag(painter);
    drawText(painter);
    if (m_redTip) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(QStringLiteral("#ff0000")));
        painter.drawEllipse(QRect(width() - 19, height() / 2 - 3, 6, 6).center(), 3, 3);
    }
}

void KivToolButtonInRoom::enterEvent(QEvent *event)
{
    m_hovered = true;
    update();
    QToolButton::enterEvent(event);
}

void KivToolButtonInRoom::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QToolButton::leaveEvent(event);
}

void KivToolButtonInRoom::adjustWidth()
{
    const QMargins m = contentsMargins();
    const int tw = m_showText.isEmpty() ? 0 : textMetrics().horizontalAdvance(lines().first());
    const int iw = m_imageSize.width();
    switch (toolButtonStyle()) {
    case Qt::ToolButtonTextUnderIcon:
        setFixedWidth(qMax(iw, tw) + m.left() + m.right());
        break;
    case Qt::ToolButtonTextBesideIcon:
        setFixedWidth(tw + iw + m_padding + m.left() + m.right());
        break;
    case Qt::ToolButtonIconOnly:
        setFixedWidth(iw + m.left() + m.right());
        break;
    case Qt::ToolButtonTextOnly:
        setFixedWidth(tw + m.left() + m.right());
        break;
    default:
        break;
    }
}

void KivToolButtonInRoom::adjustHeight()
{
    const QMargins m = contentsMargins();
    const int th = textHeight();
    const int ih = m_imageSize.height();
    switch (toolButtonStyle()) {
    case Qt::ToolButtonTextUnderIcon:
        setFixedHeight(ih + th + m_padding + m.top() + m.bottom());
        break;
    case Qt::ToolButtonTextBesideIcon:
        setFixedHeight(qMax(ih, th) + m.top() + m.bottom());
        break;
    case Qt::ToolButtonIconOnly:
        setFixedHeight(ih + m.top() + m.bottom());
        break;
    case Qt::ToolButtonTextOnly:
        setFixedHeight(th + m.top() + m.bottom());
        break;
    default:
        break;
    }
}
