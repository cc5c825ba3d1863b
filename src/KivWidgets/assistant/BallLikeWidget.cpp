/*
 * Paints the ball as a background picture with one or two layers on top, picked in paintEvent from
 * the status, the microphone flags and two frame counters. setStatus starts the timers that
 * advance those counters; tick handlers and setters change state and ask for a repaint. Pictures
 * go through m_pictures, so a file is scaled once per device size. A press and release close
 * together counts as a click, while a drag is reported from moveEvent.
 */
#include "BallLikeWidget.h"

#include "KivLogging_p.h"
#include "RenderedPictures_p.h"

#include "frames/panels/QMoveHandler.h"

#include <QApplication>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QtDebug>

#include <cmath>

namespace {

constexpr int kBackground = 0;
constexpr int kListening = 1;
constexpr int kBackgroundMs = 55;
constexpr int kListeningMs = 40;
// The 72 frames at 55 ms loop in 3960 ms, the 36 listening frames at 40 ms in 1440 ms, so the two
// layers need separate timers.
constexpr int kBackgroundFrames = 72;
constexpr int kListeningFrames = 36;
constexpr int kStillListeningFrame = 14;
// In the background pictures' own pixels.
const QPoint kOverlayPos(280, 280);

} // namespace

BallLikeWidget::BallLikeWidget(double scale, QWidget *parent)
    : QWidget(parent), m_scale(scale), m_ballImageDir(QStringLiteral(":/images/classroom/aivoice/ball")),
      m_listeningImageDir(QStringLiteral(":/images/classroom/aivoice/listening")),
      m_pictures(std::make_unique<RenderedPictures>())
{
    const int side = int(std::floor(136 * m_scale));
    setFixedSize(side, side);
    m_moveHandler = new QMoveHandler(this, this, false);

    m_animators[kBackground].timer = new QTimer(this);
    m_animators[kBackground].timer->setInterval(kBackgroundMs);
    connect(m_animators[kBackground].timer, &QTimer::timeout, this, &BallLikeWidget::onBackgroundTick);
    m_animators[kListening].timer = new QTimer(this);
    m_animators[kListening].timer->setInterval(kListeningMs);
    connect(m_animators[kListening].timer, &QTimer::timeout, this, &BallLikeWidget::onListeningTick);
}

// Defined here because the header only forward-declares RenderedPictures, and unique_ptr needs the
// complete type to delete it.
BallLikeWidget::~BallLikeWidget() = default;

void BallLikeWidget::onBackgroundTick()
{
    FrameAnimator &a = m_animators[kBackground];
    // Listening holds the background at frame 0; otherwise it wraps, frame 71 being followed by 0.
    a.frame = m_status == AIStatus::Listening ? 0 : (a.frame + 1) % kBackgroundFrames;
    update();
}

void BallLikeWidget::onListeningTick()
{
    FrameAnimator &a = m_animators[kListening];
    // Listening freezes this layer too, so the ball is animated only in Pickup; the idle pictures
    // have no frame number.
    a.frame = m_status == AIStatus::Listening ? kStillListeningFrame : (a.frame + 1) % kListeningFrames;
    update();
}

void BallLikeWidget::setStatus(AIStatus status)
{
    qCInfo(lcKivAssistant) << "XXXXXXX===status is :" << int(status) << ", m_status is :" << int(m_status);
    // A repeated status must not restart the animation, since Pickup can be set again for each
    // piece of recognised text.
    if (status == m_status)
        return;
    m_status = status;
    m_animators[kBackground].frame = 0;
    // Once started the timers keep ticking, whatever status follows.
    if (status == AIStatus::Listening || status == AIStatus::Pickup) {
        for (FrameAnimator &a : m_animators) {
            if (a.timer) {
                // Restarting gives the first frame its full interval even if a timer was about to
                // fire.
                a.timer->stop();
                a.timer->start();
            }
        }
    }
    update();
}

void BallLikeWidget::micStateChanged(bool micValid, bool micOpen)
{
    if (m_micValid != micValid)
        m_micValid = micValid;
    if (m_micOpen != micOpen)
        m_micOpen = micOpen;
    update();
}

void BallLikeWidget::setMoveScope(const QRect &scope)
{
    qCInfo(lcKivAssistant) << "XXXXXXX===ball scope is :" << scope;
    if (m_moveHandler)
        m_moveHandler->setMoveScope(scope);
}

void BallLikeWidget::enableSendPosSignal(bool enable)
{
    m_sendPosSignal = enable;
}

const QImage &BallLikeWidget::layer(const QString &path, const QString &backgroundPath, bool centred)
{
    const QSize target = m_pictures->target();
    // The background path belongs in the key because its size decides scale and position: the same
    // foreground over another background is a different picture.
    return m_pictures->picture(path + QLatin1Char('@') + backgroundPath, [&] {
        const QSize grid = QImageReader(backgroundPath).size();
        const QImage picture(path);
        if (picture.isNull() || grid.isEmpty())
            return QImage();
        // Laid out on the background's pixel grid, which is stretched over the ball.
        QImage canvas(target, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(qreal(target.width()) / grid.width(), qreal(target.height()) / grid.height());
        // With a grid 400 wide and a picture 200 wide, x is 100; on a 136 px target the scale of
        // 0.34 turns that into 34 px on either side of a 68 px picture.
        const QPoint at = centred ? QPoint((grid.width() - picture.width()) / 2, (grid.height() - picture.height()) / 2)
                                  : kOverlayPos;
        painter.drawImage(at, picture);
        return canvas;
    });
}

void BallLikeWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QString background = QStringLiteral("%1/idle_bg.png").arg(m_ballImageDir);
    QString foreground = QStringLiteral("%1/idle.png").arg(m_ballImageDir);
    // Both flags must hold for the animated pictures; with a closed or unusable microphone the
    // idle ones are shown whatever the status.
    if (m_micOpen && m_micValid) {
        const QString listeningFrame
            = QStringLiteral("%1/%2.png")
                  .arg(m_listeningImageDir, RenderedPictures::frameName(m_animators[kListening].frame));
        const QString backgroundFrame = RenderedPictures::frameName(m_animators[kBackground].frame);
        if (m_status == AIStatus::Listening) {
            background = QStringLiteral("%1/listening_bg%2.png").arg(m_ballImageDir, backgroundFrame);
            foreground = listeningFrame;
        } else if (m_status == AIStatus::Pickup) {
            background = QStringLiteral("%1/pickup/%2.png").arg(m_ballImageDir, backgroundFrame);
            foreground = listeningFrame;
        }
    }

    const qreal ratio = painter.device()->devicePixelRatioF();
    // Must precede fitted() and layer(), which render for the current target. A ball 136 wide at
    // ratio 1.5 needs 204 pixels.
    m_pictures->setTarget(QSize(qRound(width() * ratio), qRound(height() * ratio)));
    const QImage &base = m_pictures->fitted(background);
    if (!base.isNull()) {
        // Drawn before layer() runs, because layer() may insert into the same hash and a reference
        // into it need not survive that.
        painter.drawImage(rect(), base);
        painter.drawImage(rect(), layer(foreground, background, true));
        // A closed microphone takes precedence over an invalid one, so at most one overlay is
        // drawn.
        if (!m_micOpen)
            painter.drawImage(rect(), layer(QStringLiteral("%1/mic_close.png").arg(m_ballImageDir), background, false));
        else if (!m_micValid)
            painter.drawImage(
                rect(), layer(QStringLiteral("%1/mic_invalid.png").arg(m_ballImageDir), background, false));
    }
    painter.end();
    QWidget::paintEvent(event);
}

void BallLikeWidget::moveEvent(QMoveEvent *event)
{
    // Moves made by code outside a drag are not reported, which keeps a listener that repositions
    // the ball from being called back.
    if (m_moveHandler && m_moveHandler->isMoving() && m_sendPosSignal)
        emit signalBallPosChanged();
    QWidget::moveEvent(event);
}

void BallLikeWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        // Global, because the ball follows the pointer in a drag and a local position would hardly
        // change.
        m_pressPos = event->globalPos();
    }
    QWidget::mousePressEvent(event);
}

void BallLikeWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // Moving 3 px right and 4 px down gives 7, below Qt's default distance of 10, so it is still a
    // click.
    if (m_pressed && (event->globalPos() - m_pressPos).manhattanLength() < QApplication::startDragDistance()) {
        emit signalShowBallSetWidget();
        m_pressed = false;
    }
    QWidget::mouseReleaseEvent(event);
}
