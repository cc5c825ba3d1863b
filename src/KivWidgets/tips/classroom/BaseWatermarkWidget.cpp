#include "BaseWatermarkWidget.h"

#include "BaseWatermarkWidget_p.h"

#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>

#include <random>

namespace {

constexpr int kMaxStep = 500;
constexpr int kHalfStep = 250;

int drawFrom(std::mt19937 &generator, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(generator);
}

std::mt19937 &durationGenerator()
{
    static std::mt19937 generator { std::random_device {}() };
    return generator;
}

std::mt19937 &stepGenerator()
{
    static std::mt19937 generator { std::random_device {}() };
    return generator;
}

} // namespace

QRect watermarkStep(const QRect &bounds, const QRect &current, int r)
{
    QRect next = current;
    const int k = r % 3 + 1;
    if (k & 1) {
        int dx = r;
        if (current.right() >= bounds.right())
            dx = r - kMaxStep;
        else if (current.left() > 0)
            dx = r - kHalfStep;
        next.moveLeft(current.left() + dx);
    }
    if (k & 2) {
        int dy = r;
        if (next.bottom() >= bounds.bottom())
            dy = r - kMaxStep;
        else if (next.top() > kWatermarkTopBand)
            dy = r - kHalfStep;
        next.moveTop(next.top() + dy);
    }
    if (next.left() < 0)
        next.moveLeft(0);
    else if (next.right() > bounds.right())
        next.moveRight(bounds.right());
    if (next.top() < kWatermarkTopBand)
        next.moveTop(kWatermarkTopBand);
    else if (next.bottom() > bounds.bottom())
        next.moveBottom(bounds.bottom());
    return next;
}

int watermarkStepDuration()
{
    return drawFrom(durationGenerator(), 9000, 10000);
}

BaseWatermarkWidget::BaseWatermarkWidget(QWidget *parent)
    : QWidget(parent), m_animation(new QPropertyAnimation(this, "geometry"))
{
    setContentsMargins(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_animation, &QAbstractAnimation::finished, this, [this] { onAnimationFinished(); });
}

BaseWatermarkWidget::~BaseWatermarkWidget()
{
    m_animation->stop();
    delete m_animation;
}

QColor BaseWatermarkWidget::getPenColor() const
{
    return QColor(0, 0, 0, 50);
}

void BaseWatermarkWidget::onAnimationFinished()
{
    startAnimation();
}

void BaseWatermarkWidget::startAnimation()
{
    m_animation->setStartValue(geometry());
    m_animation->setEndValue(calculateNextGeometry(getParentRect(), geometry()));
    m_animation->setDuration(watermarkStepDuration());
    m_animation->start();
}

QRect BaseWatermarkWidget::calculateNextGeometry(const QRect &bounds, const QRect &current)
{
    return watermarkStep(bounds, current, drawFrom(stepGenerator(), 0, kMaxStep));
}

void BaseWatermarkWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = getFont();
    painter.setFont(font);
    QPainterPath path;
    path.addText(0, QFontMetrics(font).ascent(), font, getText());
    painter.setPen(QPen(QColor(0, 0, 0, 77), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 77));
    painter.drawPath(path);
}
