/*
 * Keeps the ball, the feedback panel and the recognised-text panel together as one area whose top
 * left corner is m_basePos. Code moves the area through setBasePos; when the user drags the ball
 * or the text panel, the corner is worked out back from that widget and the others follow. A tip
 * replaces the ball by the panel: an animation slides it in, a timer holds it, and the same
 * animation run backwards brings the ball back. The area also passes status, microphone and text
 * changes on to its widgets, and opens the settings pop-up beside the ball.
 */
#include "VirtualAiFeedBackWidget.h"

#include "AIBallSetWidget.h"
#include "BallLikeWidget.h"
#include "FeedBackWidget.h"
#include "KivLogging_p.h"
#include "VoiceDescWidget.h"

#include "AISignals.h"

#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>
#include <QtDebug>

#include <cmath>

namespace {

constexpr int kAnimationSpanMs = 200;
constexpr int kHoldMs = 3000;
constexpr int kDelayCloseMs = 200;
constexpr int kSetWidgetLifeMs = 10000;

} // namespace

VirtualAiFeedBackWidget::VirtualAiFeedBackWidget(double scale, QWidget *parent)
    : QObject(parent), m_scale(scale), m_parent(parent)
{
    // The widgets must exist before they can be arranged.
    initControls();
    arrangeControls();

    // Only the value notifications matter, so no property is animated.
    m_animation = new QVariantAnimation(this);
    m_animation->setDuration(animationSpan());
    m_animation->setEasingCurve(QEasingCurve::OutInCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this, &VirtualAiFeedBackWidget::slotAnimationValue);
    connect(m_animation, &QVariantAnimation::finished, this, &VirtualAiFeedBackWidget::slotAnimationOver);

    m_holdTimer = new QTimer(this);
    // The timer repeats, so onHoldExpired has to stop it itself.
    m_holdTimer->setInterval(kHoldMs);
    connect(m_holdTimer, &QTimer::timeout, this, &VirtualAiFeedBackWidget::onHoldExpired);
}

// The widgets are children of m_parent, not of this object, so they would outlive it if not
// deleted here.
VirtualAiFeedBackWidget::~VirtualAiFeedBackWidget()
{
    delete m_asr.data();
    delete m_feedback.data();
    delete m_ball.data();
}

void VirtualAiFeedBackWidget::initControls()
{
    m_ball = new BallLikeWidget(m_scale, m_parent);
    connect(m_ball, &BallLikeWidget::signalBallPosChanged, this, &VirtualAiFeedBackWidget::onBallDragged);
    connect(m_ball, &BallLikeWidget::signalShowBallSetWidget, this, &VirtualAiFeedBackWidget::onShowBallSetWidget);
    m_feedback = new FeedBackWidget(m_scale, m_parent);
    // A child hidden explicitly stays hidden when its parent is shown.
    m_feedback->hide();
    m_asr = new VoiceDescWidget(m_scale, m_parent);
    connect(m_asr, &VoiceDescWidget::signalSiltent, this, &VirtualAiFeedBackWidget::onSilence);
    connect(m_asr, &VoiceDescWidget::signalVocieDescPosChanged, this, &VirtualAiFeedBackWidget::onAsrDragged);
}

int VirtualAiFeedBackWidget::scaled(int base) const
{
    return int(std::floor(base * m_scale));
}

int VirtualAiFeedBackWidget::width() const
{
    return scaled(m_baseWidth);
}

int VirtualAiFeedBackWidget::height() const
{
    return scaled(m_baseHeight);
}

int VirtualAiFeedBackWidget::animationSpan() const
{
    return kAnimationSpanMs;
}

QRect VirtualAiFeedBackWidget::baseRect() const
{
    return QRect(m_basePos, QSize(width(), height()));
}

// The top of the ball or the feedback panel: at the area's top beside the
// text panel, else dropped below the area's bottom.
int VirtualAiFeedBackWidget::feedbackTop(int widgetHeight) const
{
    // At scale 1, with an area 300 high at y 100 and a ball 136 high, the ball's top is 100
    // without the text panel shown above it being considered, or 304 when that panel is hidden; it
    // then ends at 440, 40 below the area.
    const QRect r = baseRect();
    return m_asrShown ? r.top() : r.top() + r.height() - widgetHeight + scaled(40);
}

QWidget *VirtualAiFeedBackWidget::getBallWidget() const
{
    return m_ball;
}

QWidget *VirtualAiFeedBackWidget::getFeedbackWidget() const
{
    return m_feedback;
}

QWidget *VirtualAiFeedBackWidget::getAsrWidget() const
{
    return m_asr;
}

void VirtualAiFeedBackWidget::arrangeControls()
{
    adjustBallPos();
    adjustFeedbackWidgetPos();
    adjustAsrWidgetPos();
}

void VirtualAiFeedBackWidget::adjustBallPos()
{
    if (!m_ball)
        return;
    const QRect r = baseRect();
    m_ball->move(r.left() + r.width() - m_ball->width(), feedbackTop(m_ball->height()));
    qCInfo(lcKivAssistant) << "XXXXXXX===ball rect is :" << m_ball->geometry();
}

void VirtualAiFeedBackWidget::adjustFeedbackWidgetPos()
{
    if (!m_feedback)
        return;
    // The panel shares its right edge with the ball, so one can take the other's place.
    const QRect r = baseRect();
    m_feedback->move(r.left() + r.width() - m_feedback->width(), feedbackTop(m_feedback->height()));
    qCInfo(lcKivAssistant) << "XXXXXXX===tip rect is :" << m_feedback->geometry();
}

void VirtualAiFeedBackWidget::adjustAsrWidgetPos()
{
    if (!m_asr)
        return;
    const QRect r = baseRect();
    m_asr->move(r.left() + scaled(40), r.top() + r.height() - m_asr->height());
    qCInfo(lcKivAssistant) << "XXXXXXX===asr rect is :" << m_asr->geometry();
}

void VirtualAiFeedBackWidget::setMoveScope(const QRect &scope)
{
    // Kept because the ball's scope depends on whether the text panel is shown and is computed
    // again in showAsrWidget.
    m_moveScope = scope;
    setBallMoveScope(scope);
    setAsrMoveScope(scope);
}

// Limits the ball to a vertical strip at the scope's right edge, such that the area stays inside
// the scope. For a scope from 0 to 1000, an area 300 high and a ball 136 high, the strip ends at
// 836 with the text panel shown, which puts the ball's top at 700 at the lowest and the area's
// bottom at 1000. Without the panel it ends at 1040 at scale 1, which allows the same lowest area.
void VirtualAiFeedBackWidget::setBallMoveScope(const QRect &scope)
{
    if (!m_ball)
        return;
    const int x1 = scope.left() + scope.width() - m_ball->width();
    const int y2 = m_asrShown ? scope.top() + scope.height() - height() + m_ball->height()
                              : scope.top() + scope.height() + scaled(40);
    m_ball->setMoveScope(QRect(QPoint(x1, scope.top()), QPoint(x1 + m_ball->width(), y2)));
}

void VirtualAiFeedBackWidget::setAsrMoveScope(const QRect &scope)
{
    if (!m_asr)
        return;
    const int x1 = scope.left() + scaled(40);
    // The text panel sits at the area's bottom, so its highest place is the one where the area's
    // top meets the scope's top.
    const int y1 = scope.top() + height() - m_asr->height();
    m_asr->setMoveScope(QRect(QPoint(x1, y1), QPoint(x1 + m_asr->width(), scope.top() + scope.height())));
}

void VirtualAiFeedBackWidget::setBasePos(const QPoint &pos)
{
    // The pop-up does not follow the ball, so it is closed before a move.
    if (m_setWidget)
        m_setWidget->close();
    m_basePos = pos;
    // Position signals are off while the widgets are placed; otherwise a move during a drag would
    // call the drag handlers, which overwrite m_basePos.
    if (m_ball)
        m_ball->enableSendPosSignal(false);
    if (m_asr)
        m_asr->enableSendPosSignal(false);
    arrangeControls();
    if (m_ball)
        m_ball->enableSendPosSignal(true);
    if (m_asr)
        m_asr->enableSendPosSignal(true);
}

QPoint VirtualAiFeedBackWidget::getBasePos() const
{
    return m_basePos;
}

// Works out m_basePos from the ball, as the reverse of adjustBallPos, and lets the other two
// follow. With the figures used for feedbackTop, a ball at y 304 gives 304 + 136 - 40 - 300 = 100.
// The ball itself is not moved, since the user is holding it.
void VirtualAiFeedBackWidget::onBallDragged()
{
    emit AISignals::instance().signalMoxiMoved();
    if (m_ball) {
        const QPoint p = m_ball->pos();
        const int x = p.x() + m_ball->width() - width();
        m_basePos = m_asrShown ? QPoint(x, p.y()) : QPoint(x, p.y() + m_ball->height() - scaled(40) - height());
    }
    if (m_asr) {
        m_asr->enableSendPosSignal(false);
        adjustAsrWidgetPos();
        m_asr->enableSendPosSignal(true);
    }
    adjustFeedbackWidgetPos();
}

// The counterpart for the text panel, reversing adjustAsrWidgetPos; here the ball is the one moved
// with its signal off.
void VirtualAiFeedBackWidget::onAsrDragged()
{
    emit AISignals::instance().signalMoxiMoved();
    if (m_asr) {
        const QPoint p = m_asr->pos();
        m_basePos = QPoint(p.x() - scaled(40), p.y() + m_asr->height() - height());
    }
    if (m_ball) {
        m_ball->enableSendPosSignal(false);
        adjustBallPos();
        m_ball->enableSendPosSignal(true);
    }
    adjustFeedbackWidgetPos();
}

void VirtualAiFeedBackWidget::showAsrWidget(bool show)
{
    // Showing or hiding the text panel makes the ball jump between the area's top and bottom, away
    // from an open pop-up.
    if (show != m_asrShown && m_setWidget)
        m_setWidget->close();
    if (!m_asr)
        return;
    m_asr->setVisible(show);
    // Set before the calls below, because the ball's scope and position both depend on it.
    m_asrShown = show;
    setBallMoveScope(m_moveScope);
    const int limit = (m_parent ? m_parent->height() : 0) - scaled(36);
    // The area grows into view with the panel and may not fit where the lone ball was. With a
    // parent 1000 high at scale 1 the limit is 964, so an area 300 high at y 700 moves up to 664.
    // setBasePos places all the widgets, hence the return.
    if (show && m_basePos.y() + height() > limit) {
        setBasePos(QPoint(m_basePos.x(), limit - height()));
        return;
    }
    if (show && m_basePos.y() < m_moveScope.top()) {
        setBasePos(QPoint(m_basePos.x(), m_moveScope.top()));
        return;
    }
    if (m_ball) {
        m_ball->enableSendPosSignal(false);
        adjustBallPos();
        m_ball->enableSendPosSignal(true);
        adjustFeedbackWidgetPos();
    }
}

void VirtualAiFeedBackWidget::showFeedback(bool show, bool awake)
{
    qCInfo(lcKivAssistant) << "CCCCCCC===show moxi is :" << show;
    qCInfo(lcKivAssistant) << "XXXXXXX===ball show is :" << show << ", moxi awake is :" << awake;
    // Remembered as well as applied, because the end of a tip shows the ball again only if this is
    // set.
    m_shown = show;
    if (m_ball)
        m_ball->setVisible(show);
    moxiAwakeStateChanged(awake);
}

void VirtualAiFeedBackWidget::moxiAwakeStateChanged(bool awake)
{
    // An unchanged state returns here, so it does not replace a Pickup status by Listening.
    if (awake == m_awake)
        return;
    m_awake = awake;
    if (m_asr)
        m_asr->moxiAwakeStateChanged(awake);
    if (m_ball)
        m_ball->setStatus(awake ? AIStatus::Listening : AIStatus::Idle);
}

void VirtualAiFeedBackWidget::micStateChanged(bool valid, bool open)
{
    if (valid == m_micValid && open == m_micOpen)
        return;
    m_micValid = valid;
    m_micOpen = open;
    if (m_ball)
        m_ball->micStateChanged(valid, open);
    if (m_asr)
        m_asr->micStateChanged(valid, open);
}

void VirtualAiFeedBackWidget::receiveVoiceText(const QString &text, bool final)
{
    // An empty text does not count as speech. Pickup lasts until the text panel reports silence or
    // another status is set.
    if (!text.isEmpty() && m_ball)
        m_ball->setStatus(AIStatus::Pickup);
    if (!m_asr)
        return;
    if (final)
        m_asr->flushFinalText(text);
    else
        m_asr->speakingText(text);
}

void VirtualAiFeedBackWidget::onSilence()
{
    if (m_ball)
        m_ball->setStatus(m_awake ? AIStatus::Listening : AIStatus::Idle);
}

// Shows a tip, or replaces the one on display. A running animation is first brought to its end, so
// that the panel is either fully open, where the text is changed and the hold time starts anew, or
// closed, where it opens from the ball's width.
void VirtualAiFeedBackWidget::setFeedbackTip(const QString &tip)
{
    qCInfo(lcKivAssistant) << "CCCCCCC===set feedback tip";
    stopAnimation();
    // Must come after stopAnimation(), which may have started this timer by finishing an opening.
    m_holdTimer->stop();
    if (!m_feedback)
        return;
    if (m_feedback->isVisible() && m_feedbackOpen) {
        m_feedback->setFeedbackTip(tip);
        m_holdTimer->start();
        return;
    }
    if (m_ball)
        m_ball->hide();
    m_feedback->setFeedbackTip(tip);
    m_feedbackOpen = true;
    // The animated value is the part of the panel left of the area's right edge: 136 to 455 at
    // scale 1.
    m_animation->setStartValue(m_ball ? m_ball->width() : 0);
    m_animation->setEndValue(m_feedback->width());
    m_animation->start();
}

// Slides the panel without resizing it. At 136 its left edge is where the ball's was and the other
// 319 px reach past the area's right edge; at 455 the right edges meet.
void VirtualAiFeedBackWidget::slotAnimationValue(const QVariant &value)
{
    if (!m_feedback)
        return;
    if (!m_feedback->isVisible()) {
        qCInfo(lcKivAssistant) << "CCCCCCC===set feed back visible";
        // Stays hidden if the assistant itself is not shown.
        m_feedback->setVisible(m_shown);
    }
    const QRect r = baseRect();
    m_feedback->move(r.left() + r.width() - value.toInt(), feedbackTop(m_feedback->height()));
}

// Ends both directions; m_feedbackOpen tells them apart. After opening the hold time begins, after
// closing the ball returns with the status that fits the awake state.
void VirtualAiFeedBackWidget::slotAnimationOver()
{
    if (m_feedbackOpen) {
        m_holdTimer->start();
        return;
    }
    if (m_feedback)
        m_feedback->hide();
    if (m_ball) {
        m_ball->setVisible(m_shown);
        m_ball->setStatus(m_awake ? AIStatus::Listening : AIStatus::Idle);
    }
}

void VirtualAiFeedBackWidget::onHoldExpired()
{
    qCInfo(lcKivAssistant) << "CCCCCCC===time out";
    m_holdTimer->stop();
    // Cleared before the animation starts, so that its end is treated as a closing.
    m_feedbackOpen = false;
    m_animation->setStartValue(m_feedback ? m_feedback->width() : 0);
    m_animation->setEndValue(m_ball ? m_ball->width() : 0);
    m_animation->start();
}

void VirtualAiFeedBackWidget::stopAnimation()
{
    // Without this check an idle call would run the end handler a second time.
    if (m_animation->state() != QAbstractAnimation::Running)
        return;
    qCInfo(lcKivAssistant) << "CCCCCCC===stop animation";
    // stop() does not emit finished(), so the last position and the end handler are applied by
    // hand.
    m_animation->stop();
    slotAnimationValue(m_animation->endValue());
    slotAnimationOver();
}

void VirtualAiFeedBackWidget::hide()
{
    qCInfo(lcKivAssistant) << "CCCCCCC===hide";
    // Both flags are cleared before stopAnimation(), whose end handler would otherwise start the
    // hold timer or show the ball again.
    m_shown = false;
    m_feedbackOpen = false;
    if (m_holdTimer->isActive())
        m_holdTimer->stop();
    stopAnimation();
    if (m_ball)
        m_ball->hide();
    if (m_feedback)
        m_feedback->hide();
    if (m_asr)
        m_asr->hide();
}

void VirtualAiFeedBackWidget::closeSetWidget(const QString &id)
{
    // The id keeps a delayed call meant for an earlier pop-up from closing a newer one.
    if (m_setWidget && m_setWidget->getId() == id)
        m_setWidget->close();
}

// Opens the settings pop-up, or closes it if it is already showing, so a click on the ball toggles
// it.
void VirtualAiFeedBackWidget::onShowBallSetWidget()
{
    if (m_setWidget && m_setWidget->isVisible()) {
        m_setWidget->close();
        return;
    }
    if (!m_ball)
        return;
    bool above = true;
    // The microphone entry is offered when the microphone is closed or unusable. The same flag
    // goes to getHeight and the constructor, so that the computed place fits the real height.
    const bool showMicZone = !(m_micOpen && m_micValid);
    const int h = AIBallSetWidget::getHeight(m_scale, showMicZone);
    int y = m_ball->y() + scaled(40) - h - scaled(6);
    if (y < 0) {
        above = false;
        y = m_ball->y() + m_ball->height() - scaled(40) + scaled(6);
    }
    // Closed but not yet deleted: this click only finishes it.
    if (m_setWidget) {
        m_setWidget->close();
        return;
    }
    m_setWidget = new AIBallSetWidget(m_scale, showMicZone, above, m_parent);
    bool text = false;
    bool sound = false;
    // The receiver fills in the two flags during the emit, so it has to be connected directly;
    // without an answer both switches show off.
    emit signalGetMoxiBallSetInfo(text, sound);
    m_setWidget->setMoxiBallSetInfo(text, sound);
    // A press on the ball must not close the pop-up by itself, or the click that follows would
    // open it again.
    m_setWidget->setExcludeRect(QRect(m_ball->mapToGlobal(QPoint(0, 0)), m_ball->size()));

    // Bound to the controller: nothing reaches a controller that is gone.
    connect(m_setWidget, &AIBallSetWidget::signalAiTextEnabled, this, [this](const QString &id, bool enable) {
        // The id is captured now because another pop-up may be open when the delay ends.
        QTimer::singleShot(kDelayCloseMs, this, [this, id, enable] {
            emit signalAiTextEnabled(enable);
            closeSetWidget(id);
        });
    });
    connect(m_setWidget, &AIBallSetWidget::signalAiSoundEnabled, this,
        [this](bool enable) { emit signalAiSoundEnabled(enable); });
    connect(m_setWidget, &AIBallSetWidget::signalDelayClose, this,
        [this](const QString &id) { QTimer::singleShot(kDelayCloseMs, this, [this, id] { closeSetWidget(id); }); });
    connect(
        m_setWidget, &AIBallSetWidget::signalShowMicSettingsPage, this, [this] { emit signalShowMicSettingsPage(); });
    connect(m_setWidget, &AIBallSetWidget::signalShowVoiceSettingsPage, this,
        [this](bool) { emit signalShowVoiceSettingsPage(); });

    // The right edge lands 29 units right of the ball's centre: a ball 136 wide at x 800 gives 897
    // at scale 1.
    QPoint pos(m_ball->x() + m_ball->width() / 2 + scaled(29) - m_setWidget->width(), y);
    if (m_parent)
        pos = m_parent->mapToGlobal(pos);
    m_setWidget->move(pos);
    m_setWidget->raise();
    m_setWidget->show();

    const QString id = m_setWidget->getId();
    // Closes the pop-up after ten seconds, whether or not it was used in the meantime.
    QTimer::singleShot(kSetWidgetLifeMs, this, [this, id] { closeSetWidget(id); });
}
