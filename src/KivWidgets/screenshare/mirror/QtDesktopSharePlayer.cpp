/*
 * Keeps the newest frame under a mutex and paints it fitted and centred on black. drawImage stores
 * a copy and queues a repaint; paintEvent reads it under the same lock and reuses the scaled
 * picture until the frame or the size in device pixels changes.
 */
#include "QtDesktopSharePlayer.h"

#include <QMutexLocker>
#include <QPainter>

QtDesktopSharePlayer::QtDesktopSharePlayer() : QWidget(nullptr)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void QtDesktopSharePlayer::drawImage(const QImage &image)
{
    {
        QMutexLocker locker(&m_frameLock);
        // A deep copy, so the caller may reuse its pixel buffer after the call. It also has a new
        // cacheKey, which tells paintEvent that the scaled picture is stale.
        m_frame = image.copy();
    }
    // Widgets repaint on their own thread; one queued request covers any
    // number of frames that arrive before it runs.
    if (!m_repaintQueued.exchange(true)) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before update(), so a frame that arrives from here on queues a request
                // of its own.
                m_repaintQueued = false;
                update();
            },
            Qt::QueuedConnection);
    }
}

QRect QtDesktopSharePlayer::imageDisplayRect(const QSize &imageSize) const
{
    const QRect c = contentsRect();
    if (!imageSize.isValid() || imageSize == c.size())
        return c;
    const qreal r = devicePixelRatioF();
    const QSize device(qRound(c.width() * r), qRound(c.height() * r));
    // Fitted in device pixels, then divided back: 1920x1080 in 800x800 contents at ratio 2 fits as
    // 1600x900, is shown as 800x450 and starts 175 below the top.
    const QSize s = imageSize.scaled(device, Qt::KeepAspectRatio);
    const QSize shown(qRound(s.width() / r), qRound(s.height() / r));
    const QPoint offset(qRound((c.width() - shown.width()) / 2.0), qRound((c.height() - shown.height()) / 2.0));
    return QRect(c.topLeft() + offset, shown);
}

void QtDesktopSharePlayer::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    QMutexLocker locker(&m_frameLock);
    const QRect c = contentsRect();
    if (m_frame.isNull()) {
        painter.fillRect(c, Qt::black);
        return;
    }
    if (m_frame.size() == c.size()) {
        painter.drawImage(c, m_frame);
        return;
    }
    const qreal r = devicePixelRatioF();
    const QSize device(qRound(c.width() * r), qRound(c.height() * r));
    if (m_scaled.isNull() || m_scaledKey != m_frame.cacheKey() || m_scaledFor != device) {
        m_scaled = m_frame.scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        m_scaledKey = m_frame.cacheKey();
        m_scaledFor = device;
    }
    if (QSize(qRound(m_scaled.width() / r), qRound(m_scaled.height() / r)) == c.size()) {
        painter.drawImage(c, m_scaled);
        return;
    }
    painter.fillRect(c, Qt::black);
    painter.drawImage(imageDisplayRect(m_frame.size()), m_scaled);
}
