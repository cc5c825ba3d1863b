#include "basic/pickers/FlipDigit.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

namespace {

constexpr int kLastFrame = 100;
constexpr int kFlipDurationMs = 900;
constexpr qreal kCardRadius = 4.0;

int clampDigit(int number)
{
    return qBound(0, number, 9);
}

QTransform flapTransform(int hw, int hh, int angle)
{
    QTransform transform;
    transform.translate(hw, hh);
    transform.rotate(angle, Qt::XAxis);
    return transform;
}

} // namespace

FlipDigit::FlipDigit(QWidget *parent)
    : QWidget(parent), m_textColor(QStringLiteral("#B0B0B0")), m_lineColor(QStringLiteral("#1AFFFFFF")),
      m_backgroundColor(QStringLiteral("#3D3D3D")), m_animator(kFlipDurationMs)
{
    m_animator.setFrameRange(0, kLastFrame);
    m_animator.setEasingCurve(QEasingCurve::InOutSine);
    connect(&m_animator, &QTimeLine::frameChanged, this, QOverload<>::of(&QWidget::update));
}

int FlipDigit::number() const
{
    return m_number;
}

void FlipDigit::setNumber(int number)
{
    if (number == m_number)
        return;
    m_number = clampDigit(number);
    preparePixmap();
    update();
}

void FlipDigit::flipTo(int number)
{
    if (number == m_number)
        return;
    m_number = clampDigit(number);
    m_previousFace = m_currentFace.copy();
    preparePixmap();
    m_animator.stop();
    m_animator.start();
}

void FlipDigit::setNewStyle(bool newStyle)
{
    m_newStyle = newStyle;
    if (newStyle) {
        m_backgroundColor = QColor(QStringLiteral("#282828"));
        m_lineColor = QColor(Qt::transparent);
    }
}

void FlipDigit::setIsOver(bool over)
{
    if (over == m_isOver)
        return;
    m_isOver = over;
    preparePixmap();
    update();
}

void FlipDigit::setTextColor(const QColor &color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    preparePixmap();
    update();
}

void FlipDigit::setLineColor(const QColor &color)
{
    if (color == m_lineColor)
        return;
    m_lineColor = color;
    preparePixmap();
    update();
}

void FlipDigit::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

void FlipDigit::setRefHeight(int height)
{
    m_refHeight = height;
    update();
}

void FlipDigit::setStaticBackgroundVisible(bool visible)
{
    if (visible == m_staticBackgroundVisible)
        return;
    m_staticBackgroundVisible = visible;
    update();
}

void FlipDigit::drawBackground(QPainter *painter, const QRect &rect)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_backgroundColor);
    painter->drawRoundedRect(rect, kCardRadius, kCardRadius, Qt::AbsoluteSize);
}

void FlipDigit::drawLine()
{
    if (m_lineColor == QColor(Qt::transparent))
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const int penWidth = qFuzzyIsNull(m_refHeight) ? 1 : qRound(height() / m_refHeight);
    painter.setPen(QPen(m_lineColor, penWidth));
    const QRect r = rect();
    const int y = r.top() + r.height() / 2;
    painter.drawLine(r.left(), y, r.right(), y);
}

QPixmap FlipDigit::drawDigits(int number, const QRect &rect)
{
    QFont font = this->font();
    // A zero pixel size is rejected by QFont; a tiny card still gets a tiny digit.
    font.setPixelSize(qMax(1, static_cast<int>(0.8 * height())));
    QPixmap pixmap(rect.size());
    pixmap.setDevicePixelRatio(devicePixelRatioF());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(m_textColor);
    painter.drawText(this->rect(), Qt::AlignCenter, QString::number(number));
    return pixmap;
}

void FlipDigit::preparePixmap()
{
    const qreal ratio = devicePixelRatioF();
    const QSize deviceSize(qRound(width() * ratio), qRound(height() * ratio));
    if (deviceSize.isEmpty()) {
        m_currentFace = QPixmap();
        return;
    }
    m_currentFace = QPixmap(deviceSize);
    m_currentFace.setDevicePixelRatio(ratio);
    m_currentFace.fill(Qt::transparent);
    QPainter painter(&m_currentFace);
    if (m_newStyle) {
        const QString path = m_isOver ? QStringLiteral(":/images/number/over_%1.svg").arg(m_number)
                                      : QStringLiteral(":/images/number/%1.svg").arg(m_number);
        // A missing picture leaves the face transparent.
        if (QFile::exists(path)) {
            QSvgRenderer renderer(path);
            renderer.render(&painter, QRectF(QPointF(0, 0), size()));
        }
    } else {
        painter.drawPixmap(0, 0, drawDigits(m_number, m_currentFace.rect()));
    }
}

void FlipDigit::paintStatic()
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::transparent);
    if (m_staticBackgroundVisible)
        drawBackground(&painter, rect());
    if (!qFuzzyCompare(m_currentFace.devicePixelRatioF(), devicePixelRatioF()))
        preparePixmap();
    painter.drawPixmap(0, 0, m_currentFace);
}

void FlipDigit::paintFlip()
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::transparent);
    const int w = width();
    const int h = height();
    const int hw = w / 2;
    const int hh = h / 2;
    const int frame = m_animator.currentFrame();
    const bool firstHalf = frame <= kLastFrame / 2;
    const QRect movedCard = rect().adjusted(-hw, -hh, -hw, -hh);

    if (!m_staticBackgroundVisible) {
        const int angle = firstHalf ? (frame * -180) / 100 : 180 - (frame * 180) / 100;
        const int d = qRound(hh * qAbs(qCos(qDegreesToRadians(static_cast<qreal>(angle)))));
        if (firstHalf) {
            painter.save();
            painter.setClipRect(0, 0, w, hh - d);
            painter.drawPixmap(0, 0, m_currentFace);
            painter.restore();
            painter.save();
            painter.setClipRect(0, hh, w, h - hh);
            painter.drawPixmap(0, 0, m_previousFace);
            painter.restore();
            painter.setTransform(flapTransform(hw, hh, angle));
            painter.setClipRect(-hw, -hh, w, hh);
            painter.drawPixmap(-hw, -hh, m_previousFace);
        } else {
            painter.save();
            painter.setClipRect(0, 0, w, hh);
            painter.drawPixmap(0, 0, m_currentFace);
            painter.restore();
            painter.save();
            painter.setClipRect(0, hh + d, w, h - hh - d);
            painter.drawPixmap(0, 0, m_previousFace);
            painter.restore();
            painter.setTransform(flapTransform(hw, hh, angle));
            painter.setClipRect(-hw, 0, w, h - hh);
            painter.drawPixmap(-hw, -hh, m_currentFace);
        }
        return;
    }

    drawBackground(&painter, rect());
    painter.drawPixmap(0, 0, m_currentFace);
    if (firstHalf) {
        // The whole old card turns; its lower part is covered again below.
        painter.setTransform(flapTransform(hw, hh, (frame * -180) / 100));
        drawBackground(&painter, movedCard);
        painter.drawPixmap(-hw, -hh, m_previousFace);
        painter.resetTransform();
        painter.setClipRect(0, hh, w, hh);
        drawBackground(&painter, rect());
        painter.drawPixmap(0, 0, m_previousFace);
    } else {
        painter.setClipRect(0, hh, w, hh);
        drawBackground(&painter, rect());
        painter.drawPixmap(0, 0, m_previousFace);
        painter.setTransform(flapTransform(hw, hh, 180 - (m_animator.currentFrame() * 180) / 100));
        drawBackground(&painter, movedCard);
        painter.drawPixmap(-hw, -hh, m_currentFace);
    }
}

void FlipDigit::paintEvent(QPaintEvent *)
{
    if (m_animator.state() == QTimeLine::Running)
        paintFlip();
    else
        paintStatic();
    drawLine();
}

void FlipDigit::resizeEvent(QResizeEvent *)
{
    preparePixmap();
    update();
}
