#include "DragFrame.h"

#include "KivLogging_p.h"
#include <QLabel>
#include <QPropertyAnimation>

namespace {

constexpr int kLabelHeight = 32;
constexpr int kLabelBottomGap = 19;
constexpr int kBob = 4;
constexpr int kHalfCycleMs = 400;
// Repaint margin above and below the moving label so it leaves no trace.
constexpr int kTrailMargin = 5;

} // namespace

QPointer<DragFrame> DragFrame::g_frame;

DragFrame *DragFrame::getInstance()
{
    if (!g_frame)
        g_frame = new DragFrame;
    return g_frame;
}

DragFrame::DragFrame(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setObjectName(QStringLiteral("maskwindow"));
    m_textLabel = new QLabel(this);
}

DragFrame::~DragFrame() = default;

void DragFrame::showDragFrame(bool accepted, const QString &text, QWidget *target)
{
    if (!target) {
        qCWarning(lcKivTips, "DragFrame: no target to show the indicator over");
        return;
    }
    if (QWidget *previous = parentWidget())
        removeEventFilter(previous);
    setParent(nullptr);
    setParent(target);
    installEventFilter(target);

    if (accepted) {
        setStyleSheet(QStringLiteral("#maskwindow {border: 3px solid #00AB76;background:rgba(0, 146, 101, 0.12);}"));
        m_textLabel->setStyleSheet(
            QStringLiteral("background:#009265;border-radius:3px;font-size:12px;color:#FFFFFF;"));
    } else {
        setStyleSheet(QStringLiteral("#maskwindow {border: 3px solid #F34336;background:rgba(243, 67, 54, 0.08);}"));
        m_textLabel->setStyleSheet(
            QStringLiteral("background:#F34336;border-radius:3px;font-size:12px;color:#FFFFFF;"));
    }

    setGeometry(target->rect());
    setAttribute(Qt::WA_TransparentForMouseEvents);

    m_textLabel->setText(text);
    m_textLabel->setContentsMargins(10, 0, 10, 0);
    m_textLabel->adjustSize();
    m_textLabel->setFixedHeight(kLabelHeight);
    m_textLabel->move((width() - m_textLabel->width()) / 2, rect().bottom() - m_textLabel->height() - kLabelBottomGap);

    const QRect upper = m_textLabel->geometry().translated(0, -kBob);
    const QRect lower = m_textLabel->geometry().translated(0, kBob);

    // Only the latest pair drives the motion; the earlier one is released.
    delete m_downAnimation;
    delete m_upAnimation;
    m_downAnimation = new QPropertyAnimation(m_textLabel, "geometry", this);
    m_downAnimation->setDuration(kHalfCycleMs);
    m_downAnimation->setStartValue(upper);
    m_downAnimation->setEndValue(lower);
    m_upAnimation = new QPropertyAnimation(m_textLabel, "geometry", this);
    m_upAnimation->setDuration(kHalfCycleMs);
    m_upAnimation->setStartValue(lower);
    m_upAnimation->setEndValue(upper);

    connect(m_downAnimation, &QAbstractAnimation::finished, this, [this] {
        if (isVisible())
            m_upAnimation->start();
    });
    connect(m_upAnimation, &QAbstractAnimation::finished, this, [this] {
        if (isVisible())
            m_downAnimation->start();
    });
    const auto repaintTrail = [this] { update(m_textLabel->geometry().adjusted(0, -kTrailMargin, 0, kTrailMargin)); };
    connect(m_downAnimation, &QVariantAnimation::valueChanged, this, repaintTrail);
    connect(m_upAnimation, &QVariantAnimation::valueChanged, this, repaintTrail);

    show();
    m_textLabel->show();
    m_downAnimation->start();
}
