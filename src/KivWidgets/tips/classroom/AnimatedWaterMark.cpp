#include "AnimatedWaterMark.h"

#include "BaseWatermarkWidget_p.h"

#include "CoreEngine.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPropertyAnimation>
#include <QTimer>

namespace {

constexpr int kReturnDelayMs = 100;

} // namespace

AnimatedWaterMark::AnimatedWaterMark(QWidget *parent) : BaseWatermarkWidget(parent), m_target(parent)
{
    const KivEngine::CoreEngine *engine = KivEngine::CoreEngine::instance();
    m_text = QStringList { engine->currentUserName(), engine->currentUserAccount() }.join(QLatin1Char(' '));
    m_font.setPixelSize(24);
    m_font.setWeight(QFont::Medium);
    const QFontMetrics metrics(m_font);
    setFixedSize(metrics.horizontalAdvance(m_text), metrics.height());

    // Without a target there are no bounds to drift in.
    if (!m_target)
        return;
    m_target->installEventFilter(this);
    show();
    startAnimation();
    raise();
}

void AnimatedWaterMark::onTargetResized()
{
    m_animation->stop();
    QTimer::singleShot(kReturnDelayMs, this, [this] {
        const QRect bounds = getParentRect();
        const QRect g = geometry();
        const int x = qMax(bounds.left(), qMin(g.left(), bounds.right() - width()));
        const int y = qMax(bounds.top() + kWatermarkTopBand, qMin(g.top(), bounds.bottom() - height()));
        setGeometry(x, y, width(), height());
        startAnimation();
    });
}

QString AnimatedWaterMark::getText() const
{
    return m_text;
}

QFont AnimatedWaterMark::getFont() const
{
    return m_font;
}

QRect AnimatedWaterMark::getParentRect() const
{
    return m_target ? QRect(0, 0, m_target->width(), m_target->height()) : QRect();
}

bool AnimatedWaterMark::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_target && event->type() == QEvent::Resize)
        onTargetResized();
    return QObject::eventFilter(watched, event);
}
