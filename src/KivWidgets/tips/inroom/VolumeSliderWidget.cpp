/*
 * Maps a pointer position along a groove to a volume and paints the groove, its filled part and
 * the handle. Presses and drags enter through event, which hands them to updateState; this stores
 * the point and the value, emits setVolumeByUser and asks for a repaint. The mapping, the fill and
 * the handle all start from grooveRect, so they stay aligned.
 */
#include "tips/inroom/VolumeSliderWidget.h"

#include "KivLogging_p.h"
#include "basic/PictureCache_p.h"
#include "basic/pickers/PaintedSlider_p.h"

#include <QPainter>
#include <QtDebug>

namespace {

constexpr qreal kGrooveRadius = 2;
constexpr int kValuePixelSize = 12;

} // namespace

VolumeSliderWidget::VolumeSliderWidget(QWidget *parent) : QWidget(parent)
{
    PaintedSlider::initSliderWidget(this);
}

void VolumeSliderWidget::setCurrentValue(int value)
{
    m_currentValue = value;
    update();
}

void VolumeSliderWidget::setMinimumValue(int value)
{
    m_minimumValue = value;
}

void VolumeSliderWidget::setMaximumValue(int value)
{
    if (value <= 0) {
        qCWarning(lcKivTips) << "VolumeSliderWidget: ignoring a maximum of" << value << "- it must be greater than 0";
        return;
    }
    m_maximumValue = value;
}

void VolumeSliderWidget::setGrooveColor(const QColor &color)
{
    m_grooveColor = color;
}

void VolumeSliderWidget::setGrooveBgColor(const QColor &color)
{
    m_grooveBgColor = color;
}

void VolumeSliderWidget::setGrooveHeight(int height)
{
    m_grooveHeight = height;
}

void VolumeSliderWidget::setHandleSize(int width, int height)
{
    m_handleWidth = width;
    m_handleHeight = height;
}

// Insets the groove by half a handle on each side, so the handle's centre can reach both ends
// without the handle leaving the widget. A 244 px wide widget with a 44 px handle gets a 200 px
// groove from x 22 to 221.
QRect VolumeSliderWidget::grooveRect() const
{
    const int halfHandle = m_handleWidth / 2;
    const int vertical = (height() - m_grooveHeight) / 2;
    return rect().adjusted(halfHandle, vertical, -halfHandle, -vertical);
}

// Positions at or past the right edge need their own case to reach the maximum. QRect::right() is
// left plus width minus 1, so on a 200 px groove from 22 the division at x 221 would give 199 /
// 200 * 100, cut to 99.
void VolumeSliderWidget::updateState(const QPoint &pos)
{
    m_lastPos = pos;
    const QRect groove = grooveRect();
    if (groove.right() > pos.x()) {
        if (groove.left() < pos.x())
            m_currentValue = int(qreal(pos.x() - groove.left()) / groove.width() * m_maximumValue);
        else
            m_currentValue = 0;
    } else {
        m_currentValue = m_maximumValue;
    }
    emit setVolumeByUser(m_currentValue);
    update();
}

int VolumeSliderWidget::getCurrentOffset() const
{
    return int(qreal(m_currentValue) / m_maximumValue * grooveRect().width());
}

bool VolumeSliderWidget::event(QEvent *event)
{
    // The second press of a quick pair arrives as a double click.
    if (PaintedSlider::followPressDrag(
            event, m_pressed, PaintedSlider::DoubleClick::Presses, [this](const QPoint &pos) { updateState(pos); }))
        update();
    return QWidget::event(event);
}

void VolumeSliderWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    const QRect groove = grooveRect();
    painter.setBrush(m_grooveBgColor);
    painter.drawRoundedRect(groove, kGrooveRadius, kGrooveRadius);

    int x = groove.left() + getCurrentOffset();
    // While pressed, the handle follows the pointer within the groove rather than the whole-number
    // value; with a maximum of 10 on 200 px it would otherwise jump 20 px at a time.
    if (m_pressed)
        x = qBound(groove.left(), m_lastPos.x(), groove.right());
    painter.setBrush(m_grooveColor);
    painter.drawRoundedRect(QRect(groove.topLeft(), QPoint(x, groove.bottom())), kGrooveRadius, kGrooveRadius);

    const QRect handle(x - m_handleWidth / 2, (height() - m_handleHeight) / 2, m_handleWidth, m_handleHeight);
    painter.drawPixmap(handle.topLeft(),
        PictureCache::stretched(QStringLiteral(":/settings/images/settings/volume_slider_handle.png"), handle.size(),
            PictureCache::ratioOf(painter), Qt::FastTransformation));

    QFont font = painter.font();
    font.setPixelSize(kValuePixelSize);
    painter.setFont(font);
    painter.setPen(QColor(QStringLiteral("#1A1A1A")));
    painter.drawText(handle, Qt::AlignCenter, QString::number(m_currentValue));
}
