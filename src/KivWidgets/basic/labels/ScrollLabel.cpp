#include "basic/labels/ScrollLabel.h"

#include <QLabel>
#include <QResizeEvent>
#include <QTimeLine>

ScrollLabel::ScrollLabel(QWidget *parent)
    : QWidget(parent), m_label(new QLabel(this)), m_timeLine(new QTimeLine(1000, this))
{
    connect(m_timeLine, &QTimeLine::frameChanged, this, &ScrollLabel::setLabelPos);
    connect(m_timeLine, &QTimeLine::finished, this, &ScrollLabel::onTimeLineFinished);
}

ScrollLabel::~ScrollLabel() = default;

QPointer<QLabel> ScrollLabel::label() const
{
    return m_label;
}

void ScrollLabel::setText(const QString &text)
{
    m_label->setText(text);
    m_label->adjustSize();
    checkWidth();
}

void ScrollLabel::resizeEvent(QResizeEvent *event)
{
    checkWidth();
    QWidget::resizeEvent(event);
}

void ScrollLabel::setLabelPos(int x)
{
    m_label->move(x, 0);
}

void ScrollLabel::onTimeLineFinished()
{
    m_timeLine->toggleDirection();
    m_timeLine->start();
}

void ScrollLabel::checkWidth()
{
    m_label->resize(m_label->width(), height());
    rewindTimeLine();
    if (width() >= m_label->width()) {
        m_label->move(rect().center() - m_label->rect().center());
        return;
    }
    initTimeLine();
    m_timeLine->start();
    // The time line reports no frame for its start; place the label there now.
    setLabelPos(m_timeLine->currentFrame());
}

void ScrollLabel::initTimeLine()
{
    rewindTimeLine();
    const int distance = m_label->width() - width() + 2 * kMargin;
    m_timeLine->setDuration(kMsPerPixel * distance);
    m_timeLine->setFrameRange(kMargin, kMargin - distance);
}

void ScrollLabel::rewindTimeLine()
{
    if (m_timeLine->state() != QTimeLine::Running)
        return;
    m_timeLine->stop();
    m_timeLine->setDirection(QTimeLine::Forward);
    m_timeLine->setCurrentTime(0);
}
