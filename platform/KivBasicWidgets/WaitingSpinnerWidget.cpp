#include "WaitingSpinnerWidget.h"

#include <QEvent>
#include <QPainter>
#include <QTextDocument>

namespace {
constexpr int kTextGap = 8;
} // namespace

WaitingSpinnerWidget::WaitingSpinnerWidget(QWidget *parent, bool centerOnParent, bool disableParentWhenSpinning)
    : QWidget(parent), m_centerOnParent(centerOnParent), m_disableParent(disableParentWhenSpinning)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, !disableParentWhenSpinning);
    updateMinimumSize();
    m_completeTimer.setSingleShot(true);
    m_completeTimer.setInterval(kCompleteShowMs);
    connect(&m_completeTimer, &QTimer::timeout, this, &WaitingSpinnerWidget::stop);
    m_timer.setInterval(kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % kLineCount;
        update();
    });
    if (parent && centerOnParent)
        parent->installEventFilter(this);
    QWidget::hide();
}

WaitingSpinnerWidget::~WaitingSpinnerWidget()
{
    // Deleted while spinning: give the parent its input back.
    if ((m_timer.isActive() || m_completed) && m_disableParent && parentWidget())
        parentWidget()->setEnabled(true);
}

void WaitingSpinnerWidget::setText(const QString &text, bool richText)
{
    m_text = text;
    m_richText = richText;
    update();
}

void WaitingSpinnerWidget::setScaleValue(double scale)
{
    if (!(scale > 0.0))
        return;
    m_scale = scale;
    updateMinimumSize();
    update();
}

void WaitingSpinnerWidget::updateMinimumSize()
{
    const int side = 2 * (scaled(m_innerRadius) + scaled(m_lineLength)) + 2;
    setMinimumSize(side, side);
}

void WaitingSpinnerWidget::setInnerRadius(int radius)
{
    m_innerRadius = qMax(0, radius);
    updateMinimumSize();
    update();
}

void WaitingSpinnerWidget::setLineLength(int length)
{
    m_lineLength = qMax(0, length);
    updateMinimumSize();
    update();
}

void WaitingSpinnerWidget::setLineWidth(int width)
{
    m_lineWidth = qMax(1, width);
    update();
}

void WaitingSpinnerWidget::setRoundness(qreal roundness)
{
    m_roundness = qMax<qreal>(0.0, roundness);
    update();
}

void WaitingSpinnerWidget::setMinimumTrailOpacity(qreal opacity)
{
    m_minimumTrailOpacity = qBound<qreal>(0.0, opacity, 1.0);
    update();
}

int WaitingSpinnerWidget::scaled(int length) const
{
    return int(length * m_scale);
}

void WaitingSpinnerWidget::start()
{
    m_completed = false;
    m_completeTimer.stop();
    followParent();
    QWidget::show();
    if (m_disableParent && parentWidget())
        parentWidget()->setEnabled(false);
    if (!m_timer.isActive())
        m_timer.start();
}

void WaitingSpinnerWidget::complete(const QString &text)
{
    m_timer.stop();
    m_completed = true;
    m_text = text;
    m_richText = false;
    followParent();
    QWidget::show();
    update();
    m_completeTimer.start();
}

void WaitingSpinnerWidget::stop()
{
    m_completeTimer.stop();
    m_completed = false;
    if (!m_timer.isActive() && isHidden())
        return;
    m_timer.stop();
    QWidget::hide();
    if (m_disableParent && parentWidget())
        parentWidget()->setEnabled(true);
}

void WaitingSpinnerWidget::updatePosition()
{
    followParent();
}

void WaitingSpinnerWidget::followParent()
{
    if (m_centerOnParent && parentWidget())
        setGeometry(parentWidget()->rect());
}

bool WaitingSpinnerWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        followParent();
    return QWidget::eventFilter(watched, event);
}

void WaitingSpinnerWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    QTextDocument doc;
    if (m_richText)
        doc.setHtml(m_text);
    else
        doc.setPlainText(m_text);
    doc.setDefaultFont(font());
    doc.setTextWidth(width());
    const int radius = scaled(m_innerRadius);
    const int lineLength = scaled(m_lineLength);
    const int gap = scaled(kTextGap);
    if (m_completed) {
        painter.translate((width() - doc.idealWidth()) / 2.0, (height() - doc.size().height()) / 2.0);
        doc.drawContents(&painter);
        return;
    }
    const qreal textHeight = m_text.isEmpty() ? 0.0 : doc.size().height() + gap;

    const QPointF centre(width() / 2.0, (height() - textHeight) / 2.0);
    painter.translate(centre);
    for (int i = 0; i < kLineCount; ++i) {
        const int age = (m_step - i + kLineCount) % kLineCount;
        QColor c(0x00, 0x92, 0x65);
        c.setAlphaF(1.0 - (1.0 - m_minimumTrailOpacity) * age / kLineCount);
        painter.save();
        painter.rotate(360.0 * i / kLineCount);
        if (m_roundness > 0.0) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(c);
            painter.drawRoundedRect(
                QRectF(-m_lineWidth / 2.0, -radius - lineLength, m_lineWidth, lineLength), m_roundness, m_roundness);
        } else {
            painter.setPen(QPen(c, m_lineWidth, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(0, -radius), QPointF(0, -radius - lineLength));
        }
        painter.restore();
    }
    if (!m_text.isEmpty()) {
        painter.resetTransform();
        const qreal idealWidth = doc.idealWidth();
        painter.translate((width() - idealWidth) / 2.0, centre.y() + radius + lineLength + gap);
        doc.drawContents(&painter);
    }
}
