#include "basic/pickers/KivSliderBar.h"

#include "KivLogging_p.h"
#include "basic/PictureCache_p.h"
#include "basic/pickers/PaintedSlider_p.h"

#include <QDebug>
#include <QPainter>

KivSliderBar::KivSliderBar(QWidget *parent) : QWidget(parent)
{
    PaintedSlider::initSliderWidget(this);
    setContentsMargins(0, 0, 0, 0);
    setFixedSize(153, 12);
}

void KivSliderBar::setRange(double minimum, double maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void KivSliderBar::setCurrentScale(double scale)
{
    // An empty range has no position for any scale; the handle rests at the left end.
    const double span = m_maximum - m_minimum;
    const int x = qFuzzyIsNull(span) ? 0 : static_cast<int>(width() * (scale - m_minimum) / span);
    m_handlePos = QPoint(x, 0);
    update();
}

void KivSliderBar::updateState(QPoint pos)
{
    const int w = rect().width();
    double scale;
    if (pos.x() >= w) {
        scale = m_maximum;
        m_handlePos = QPoint(w, pos.y());
    } else if (pos.x() >= 0) {
        scale = pos.x() * (m_maximum - m_minimum) / w + m_minimum;
        m_handlePos = pos;
    } else {
        scale = m_minimum;
        m_handlePos = QPoint(0, pos.y());
    }
    qCInfo(lcKivBasic) << "scale" << scale << pos;
    emit signalScaleChanged(scale);
    update();
}

bool KivSliderBar::event(QEvent *event)
{
    if (PaintedSlider::followPressDrag(
            event, m_pressed, PaintedSlider::DoubleClick::Ignored, [this](const QPoint &pos) { updateState(pos); })) {
        emit signalScaleFinish();
        update();
    }
    return QWidget::event(event);
}

void KivSliderBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);

    const QRect bar(4, 0, width() - height() / 2, height());
    const qreal ratio = PictureCache::ratioOf(painter);
    QPixmap track = PictureCache::svg(m_imageFolder + QStringLiteral("/background.svg"), bar.size(), ratio);
    if (!track.isNull()) {
        // The handle moves all the time: the tint goes on a copy of the kept track picture.
        QPainter trackPainter(&track);
        // The part left of the handle is tinted wherever the track picture is opaque.
        trackPainter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        const int right = static_cast<int>(m_handlePos.x() * ratio);
        trackPainter.fillRect(QRectF(0, 0, (right + 1) / ratio, bar.height()), QColor(QStringLiteral("#B0B0B0")));
        trackPainter.end();
        painter.drawPixmap(bar.topLeft(), track);
    }

    const int midY = height() / 2;
    // A fixed mark near the middle of the track.
    const int markCentreX = bar.width() / 2 + 6;
    renderSvgFile(painter, m_imageFolder + QStringLiteral("/item.svg"), QRect(markCentreX - 6, midY - 6, 12, 12));

    const int q = bar.height() / 4;
    int cx = m_handlePos.x();
    if (cx > bar.right() - q)
        cx = bar.right() - q;
    else if (cx < bar.left() + 4)
        cx = bar.left() + q;
    const int side = bar.height();
    renderSvgFile(
        painter, m_imageFolder + QStringLiteral("/select.svg"), QRect(cx - side / 2, midY - side / 2, side, side));
}
