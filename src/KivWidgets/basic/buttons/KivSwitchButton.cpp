/*
 * Draws an on/off switch, a rounded track with a round knob, and slides the knob when the state
 * changes. A click or setChecked() sets the state, changeState() runs or skips the animation, and
 * each value it yields moves the knob's rectangle through onValueChanged(). The track colour is
 * kept in m_currentBrush, separate from the state, so it can change at another moment than the
 * state does. Resizing recomputes the radius, on which the knob, the track and the hit test all
 * depend.
 */
#include "basic/buttons/KivSwitchButton.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

namespace {

constexpr int kDefaultDuration = 200;

} // namespace

KivSwitchButton::KivSwitchButton(QWidget *parent)
    : QWidget(parent), m_checkedBrush(QColor(9, 174, 135)), m_uncheckedBrush(QColor(217, 217, 217)),
      m_disabledCheckedBrush(QColor(84, 215, 195)), m_disabledUncheckedBrush(QColor(236, 236, 236)),
      m_currentBrush(m_uncheckedBrush), m_circleBrush(Qt::white), m_animation(new QPropertyAnimation(this))
{
    setMouseTracking(true);
    m_animation->setTargetObject(this);
    m_animation->setObjectName(QStringLiteral("circlePos"));
    m_animation->setStartValue(startPointForSize());
    m_animation->setEndValue(endPointForSize());
    m_animation->setDuration(kDefaultDuration);
    // The knob moves by this signal: each frame's value is its new top left corner.
    connect(m_animation, &QPropertyAnimation::valueChanged, this, &KivSwitchButton::onValueChanged);
    connect(m_animation, &QPropertyAnimation::finished, this, &KivSwitchButton::onFinished);
}

KivSwitchButton::~KivSwitchButton() = default;

// The knob's corners before the first resize, from the size at hand.
QPointF KivSwitchButton::startPointForSize() const
{
    const float h = float(height());
    return QPointF(0.05f * h, 0.05f * h);
}

QPointF KivSwitchButton::endPointForSize() const
{
    // Same spot as onPoint() once the radius is half the height. At 60 x 30 the knob is 27 wide
    // and starts at x = 31.5, leaving 1.5 pixels at the right, as at the left when off.
    const float w = float(width());
    const float h = float(height());
    return QPointF(w - 0.95f * h, 0.05f * h);
}

QPointF KivSwitchButton::offPoint() const
{
    return QPointF(0.1 * m_radius, 0.1 * m_radius);
}

QPointF KivSwitchButton::onPoint() const
{
    return QPointF(width() - 1.9 * m_radius, 0.1 * m_radius);
}

QBrush KivSwitchButton::trackBrush() const
{
    if (m_enabled)
        return m_checked ? m_checkedBrush : m_uncheckedBrush;
    return m_checked ? m_disabledCheckedBrush : m_disabledUncheckedBrush;
}

// Does not emit clicked, so a slot on that signal may call this without looping.
void KivSwitchButton::setChecked(bool checked, bool animated)
{
    m_checked = checked;
    if (m_enabled) {
        // Here the track changes colour before the knob moves; after a mouse click it changes when
        // the knob arrives.
        m_currentBrush = m_checked ? m_checkedBrush : m_uncheckedBrush;
        changeState(animated);
        return;
    }
    // A knob still on its way must not carry on past the new resting place.
    m_animation->stop();
    m_currentBrush = trackBrush();
    updateCircleValue();
    update();
}

void KivSwitchButton::setEnabled(bool enabled)
{
    // Only this flag changes, not QWidget's own enabled state, so mouse events still arrive and
    // the handlers test the flag themselves.
    m_enabled = enabled;
    m_animation->stop();
    // Needed after stop(), since finished is emitted only when an animation runs to its end.
    m_currentBrush = trackBrush();
    updateCircleValue();
    update();
}

void KivSwitchButton::setDisabled(bool disabled)
{
    setEnabled(!disabled);
}

void KivSwitchButton::setDuration(int milliseconds)
{
    m_animation->setDuration(milliseconds);
}

void KivSwitchButton::setCircleBrush(const QBrush &brush)
{
    m_circleBrush = brush;
    update();
}

void KivSwitchButton::replaceTrackBrush(QBrush &slot, const QBrush &brush)
{
    slot = brush;
    // The replaced brush may not be the one in use, so the current one is chosen anew from the
    // state.
    m_currentBrush = trackBrush();
    update();
}

void KivSwitchButton::setRectCheckedBrush(const QBrush &brush)
{
    replaceTrackBrush(m_checkedBrush, brush);
}

void KivSwitchButton::setRectUncheckedBrush(const QBrush &brush)
{
    replaceTrackBrush(m_uncheckedBrush, brush);
}

void KivSwitchButton::setRectDisabledCheckedBrush(const QBrush &brush)
{
    replaceTrackBrush(m_disabledCheckedBrush, brush);
}

void KivSwitchButton::setRectDisabledUncheckedBrush(const QBrush &brush)
{
    replaceTrackBrush(m_disabledUncheckedBrush, brush);
}

void KivSwitchButton::updateCircleValue()
{
    // Cut down to a whole pixel: a height of 25 gives 22.5, so a knob 22 wide.
    const int side = int(1.8 * m_radius);
    m_circleRect = QRectF(m_checked ? onPoint() : offPoint(), QSizeF(side, side));
}

void KivSwitchButton::changeState(bool animated)
{
    if (animated) {
        // One animation serves both ways: forward runs to the on side, backward to the off side.
        // If it is already running, the knob turns round where it is and start() does nothing.
        m_animation->setDirection(m_checked ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
        m_animation->start();
    } else {
        // A knob still on its way would otherwise end at the other side.
        m_animation->stop();
        onValueChanged(m_checked ? endPointForSize() : startPointForSize());
        m_currentBrush = m_checked ? m_checkedBrush : m_uncheckedBrush;
    }
    update();
}

void KivSwitchButton::onValueChanged(const QVariant &value)
{
    const int side = int(1.8 * m_radius);
    m_circleRect = QRectF(value.toPointF(), QSizeF(side, side));
    update();
}

void KivSwitchButton::onFinished()
{
    m_currentBrush = trackBrush();
    update();
}

// Tests the visible shape, not the rectangle. At 60 x 30 the point (2, 2) is about 18.4 from the
// centre (15, 15) of the left end and misses, while (5, 10) is about 11.2 away and hits.
bool KivSwitchButton::isValidRegion(const QPoint &point) const
{
    const double x = point.x();
    const double w = width();
    if (x < m_radius)
        return QLineF(QPointF(m_radius, m_radius), point).length() <= m_radius;
    if (x > w - m_radius)
        return QLineF(QPointF(w - m_radius, m_radius), point).length() <= m_radius;
    // Between the end circles the track is as high as the widget.
    return point.y() >= 0 && point.y() < height();
}

void KivSwitchButton::drawRoundedRect(QPainter &painter)
{
    painter.save();
    painter.setBrush(m_currentBrush);
    painter.drawRoundedRect(QRectF(rect()), m_radius, m_radius, Qt::AbsoluteSize);
    painter.restore();
}

void KivSwitchButton::drawCircle(QPainter &painter)
{
    painter.save();
    painter.setBrush(m_circleBrush);
    painter.drawEllipse(m_circleRect);
    painter.restore();
}

void KivSwitchButton::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The track goes first, or it would hide the knob.
    drawRoundedRect(painter);
    drawCircle(painter);
}

void KivSwitchButton::mousePressEvent(QMouseEvent *event)
{
    if (!m_enabled)
        return;
    // Other buttons are ignored, which lets the press go on to the parent widget.
    if (event->buttons() & Qt::LeftButton)
        event->accept();
    else
        event->ignore();
}

void KivSwitchButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_enabled) {
        // A disabled switch still reports the click, with its state unchanged, so a listener can
        // react to the attempt.
        emit clicked(m_checked);
        return;
    }
    // Letting go outside the track cancels the click.
    if (!isValidRegion(event->pos()))
        return;
    m_checked = !m_checked;
    changeState(true);
    // Carries the new state while the knob is still on its way.
    emit clicked(m_checked);
}

void KivSwitchButton::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_enabled)
        return;
    // Follows the pointer without a button held because the constructor turned mouse tracking on.
    setCursor(isValidRegion(event->pos()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void KivSwitchButton::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_radius = height() / 2.0;
    // Both resting places depend on the size, so they are set again before the next run.
    m_animation->setStartValue(offPoint());
    m_animation->setEndValue(onPoint());
    // A moving knob is left to the animation, which heads for the new end points.
    if (m_animation->state() == QAbstractAnimation::Stopped)
        updateCircleValue();
}
