/*
 * Paints a microphone picture and, while unchecked, fills it to the current level in a colour
 * picked by threshold. Changing the level or the colours just stores the value and asks for a
 * repaint; paintEvent() does the rest with pictures from the shared cache.
 */
#include "basic/buttons/KivLevelButton.h"

#include "basic/PictureCache_p.h"

#include <QPainter>

namespace {

constexpr int kPictureInset = 3;

} // namespace

KivLevelButton::KivLevelButton(QWidget *parent)
    : QToolButton(parent), m_normalPicture(QStringLiteral(":/images/microphone_normal.svg")),
      m_checkedPicture(QStringLiteral(":/images/microphone_checked_normal.svg")), m_normalHoverPicture(m_normalPicture),
      m_checkedHoverPicture(m_checkedPicture)
{ }

KivLevelButton::~KivLevelButton() = default;

void KivLevelButton::addLevelColor(double threshold, QColor color)
{
    m_levelColors.insert(threshold, color);
    update();
}

void KivLevelButton::clear()
{
    m_levelColors.clear();
    update();
}

void KivLevelButton::setLevel(double level)
{
    m_level = level;
    update();
}

QColor KivLevelButton::levelColor() const
{
    // The lowest threshold must be exceeded, while the others need only be reached. With 0.2 and
    // 0.6, a level of 0.2 gives no colour, 0.3 the first and 0.6 the second.
    if (m_levelColors.isEmpty() || m_levelColors.firstKey() >= m_level)
        return QColor();
    // The map is sorted by threshold, so going backwards finds the highest one first.
    for (auto it = m_levelColors.cend(); it != m_levelColors.cbegin();) {
        --it;
        if (m_level >= it.key())
            return it.value();
    }
    return QColor();
}

void KivLevelButton::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    const bool hovered = underMouse();
    const QRect area = rect().adjusted(kPictureInset, kPictureInset, -kPictureInset, -kPictureInset);
    QPainter painter(this);
    const qreal ratio = PictureCache::ratioOf(painter);
    if (isChecked()) {
        painter.drawPixmap(
            area.topLeft(), PictureCache::svg(hovered ? m_checkedHoverPicture : m_checkedPicture, area.size(), ratio));
        return;
    }
    QPixmap picture = PictureCache::svg(hovered ? m_normalHoverPicture : m_normalPicture, area.size(), ratio);
    const QColor color = levelColor();
    if (color.isValid() && !picture.isNull()) {
        // The level changes all the time: it is filled into a copy of the kept picture.
        QPainter filler(&picture);
        // Only where the microphone is already drawn.
        filler.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        const int h = picture.height();
        const int top = int(h - h * m_level);
        // height() counts device pixels but the painter works in logical ones, hence the division.
        // At ratio 2, 36 pixels and level 0.25, top is 27 and the fill starts at 13.5, 4.5 high.
        filler.fillRect(QRectF(0, top / ratio, picture.width() / ratio, (h - top) / ratio), color);
    }
    painter.drawPixmap(area.topLeft(), picture);
}
