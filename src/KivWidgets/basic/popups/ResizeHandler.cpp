#include "ResizeHandler.h"

#include "BorderWidget.h"
#include "KivLogging_p.h"

#include <QChildEvent>
#include <QDebug>
#include <QEvent>
#include <QWidget>

namespace {
constexpr int kGripSize = 14;
} // namespace

ResizeHandler::ResizeHandler(QObject *parent) : QObject(parent) { }

ResizeHandler::~ResizeHandler() = default;

void ResizeHandler::setTargetWidget(QWidget *target, const QMargins &margins, int flags, bool grip)
{
    if (!target || m_target) {
        qCWarning(lcKivBasic) << "ResizeHandler: setTargetWidget needs a target and is called once";
        return;
    }
    m_target = target;
    m_margins = margins;
    m_flags = flags;
    m_hasGrip = grip;

    using B = BorderWidget;
    // Created in this order so that later strips stack above earlier ones.
    const std::array<std::pair<Strip, B::Borders>, StripCount> creation { {
        { TopLeft, B::Top | B::Left },
        { TopEdge, B::Top },
        { TopRight, B::Top | B::Right },
        { LeftEdge, B::Left },
        { RightEdge, B::Right },
        { BottomLeft, B::Bottom | B::Left },
        { BottomRight, B::Bottom | B::Right },
        { BottomEdge, B::Bottom },
    } };
    for (const auto &entry : creation)
        m_strips[entry.first] = new BorderWidget(entry.second, target);
    for (const QPointer<BorderWidget> &strip : m_strips)
        connectStrip(strip);

    if (grip) {
        m_grip = new BorderWidget(B::Bottom | B::Right, target);
        m_grip->setFixedSize(kGripSize, kGripSize);
        m_grip->setWebMove();
        connectStrip(m_grip);
    }

    adjustBorderWidgetSize();
    adjustBorderWidgetPos();
    target->installEventFilter(this);
}

void ResizeHandler::connectStrip(BorderWidget *strip)
{
    connect(strip, &BorderWidget::resolutionChanged, this, &ResizeHandler::resolutionChanged);
    connect(strip, &BorderWidget::clicked, this, &ResizeHandler::clicked);
    connect(this, &QObject::destroyed, strip, &QObject::deleteLater);
}

QList<BorderWidget *> ResizeHandler::allStrips() const
{
    QList<BorderWidget *> strips;
    for (const QPointer<BorderWidget> &strip : m_strips) {
        if (strip)
            strips << strip;
    }
    if (m_grip)
        strips << m_grip;
    return strips;
}

bool ResizeHandler::stripsAlive() const
{
    return m_target && allStrips().size() == (m_hasGrip ? StripCount + 1 : StripCount);
}

void ResizeHandler::setMargins(const QMargins &margins)
{
    if (margins == m_margins)
        return;
    m_margins = margins;
    if (m_target) {
        adjustBorderWidgetSize();
        adjustBorderWidgetPos();
    }
}

void ResizeHandler::setExcludedRegion(const QRegion &region)
{
    if (region == m_excludedRegion)
        return;
    m_excludedRegion = region;
    updateBorderMasks();
}

void ResizeHandler::setAllowedRect(const QRect &rect)
{
    for (BorderWidget *strip : allStrips())
        strip->setAllowedRect(rect);
}

void ResizeHandler::setEnabled(bool enabled)
{
    m_enabled = enabled;
    for (BorderWidget *strip : allStrips())
        strip->setVisible(enabled);
}

bool ResizeHandler::isEnabled() const
{
    return m_enabled;
}

void ResizeHandler::onTargetResize()
{
    adjustBorderWidgetSize();
    adjustBorderWidgetPos();
}

void ResizeHandler::onTargetChildAdd()
{
    for (BorderWidget *strip : allStrips())
        strip->raise();
}

void ResizeHandler::adjustBorderWidgetSize()
{
    if (!stripsAlive())
        return;
    const int l = m_margins.left();
    const int t = m_margins.top();
    const int r = m_margins.right();
    const int b = m_margins.bottom();
    const int w = m_target->width();
    const int h = m_target->height();
    auto &s = m_strips;
    if (!m_hasGrip) {
        const int c = 2 * qMax(r, b);
        s[TopLeft]->resize(l, t);
        s[TopEdge]->resize(w - l - r, t);
        s[TopRight]->resize(r, t);
        s[LeftEdge]->resize(l, h - t - b);
        s[RightEdge]->resize(r, h - t - c);
        s[BottomLeft]->resize(l, b);
        s[BottomEdge]->resize(w - l - c, b);
        s[BottomRight]->resize(c, c);
        return;
    }
    // With the grip the corners are larger: 4 more at the top, 14 at the bottom.
    s[TopLeft]->resize(l + 4, t + 4);
    s[TopEdge]->resize(w - l - r - 8, t + 4);
    s[TopRight]->resize(r + 4, t + 4);
    s[LeftEdge]->resize(l + 4, h - t - b - 18);
    s[RightEdge]->resize(r + 4, h - t - b - 18);
    s[BottomLeft]->resize(l + 14, b + 14);
    s[BottomEdge]->resize(w - l - r - 28, b + 4);
    s[BottomRight]->resize(r + 14, b + 14);
}

void ResizeHandler::adjustBorderWidgetPos()
{
    if (!stripsAlive())
        return;
    const int w = m_target->width();
    const int h = m_target->height();
    auto &s = m_strips;
    // Each strip is placed from the one placed before it.
    s[TopLeft]->move(0, 0);
    s[TopEdge]->move(s[TopLeft]->width(), 0);
    s[TopRight]->move(s[TopEdge]->x() + s[TopEdge]->width(), 0);
    s[LeftEdge]->move(0, s[TopLeft]->height());
    s[RightEdge]->move(s[TopRight]->x(), s[TopRight]->height());
    s[BottomLeft]->move(0, s[LeftEdge]->y() + s[LeftEdge]->height());
    if (!m_hasGrip) {
        s[BottomEdge]->move(s[BottomLeft]->width(), h - s[BottomEdge]->height());
        s[BottomRight]->move(w - s[BottomRight]->width(), h - s[BottomRight]->height());
    } else {
        const int r = m_margins.right();
        const int b = m_margins.bottom();
        s[BottomEdge]->move(s[BottomLeft]->width(), h - b - 5);
        s[BottomRight]->move(w - r - 14, h - b - 15);
        m_grip->move(s[BottomRight]->x() + 1, s[BottomRight]->y());
    }
    updateBorderMasks();
}

void ResizeHandler::updateBorderMasks()
{
    for (BorderWidget *strip : allStrips()) {
        if (m_excludedRegion.isEmpty()) {
            strip->clearMask();
            continue;
        }
        QRegion mask = QRegion(strip->rect()) - m_excludedRegion.translated(-strip->pos());
        // An empty mask would mean no mask at all; one pixel outside hides the strip.
        if (mask.isEmpty())
            mask = QRegion(-1, -1, 1, 1);
        strip->setMask(mask);
    }
}

bool ResizeHandler::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_target) {
        if (event->type() == QEvent::Resize) {
            onTargetResize();
            return false;
        }
        if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent *>(event)->child()->isWidgetType()) {
            onTargetChildAdd();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
