/*
 * Flies pictures from one rectangle to another in a frameless window of its own, using global
 * screen coordinates as scene coordinates. Each of the three setters drops the former set, adds a
 * scene item and an animation per usable entry, and ends with finishBuild, which fixes the number
 * to wait for. After setScreen, start() runs them; each value comes back through setCurRect, which
 * moves and scales the item. When the last animation has ended, finished() is emitted.
 */
#include "PixAnimateView.h"

#include "KivLogging_p.h"
#include <QDebug>
#include <QEasingCurve>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QScreen>

namespace {

// A ready picture wins, then the given part of the widget, then all of it, which is what the size
// (-1, -1) means to grab(). The widget is used unchecked, so callers must test it first.
QPixmap pictureOf(const PixAnimateInfo &info)
{
    if (!info.pixmap.isNull())
        return info.pixmap;
    if (info.grabRect.isValid())
        return info.widget->grab(info.grabRect);
    return info.widget->grab(QRect(QPoint(0, 0), QSize(-1, -1)));
}

QRect globalRectOf(const QWidget *widget)
{
    // QRect's corners are inclusive: a 100 px wide widget ends at x 99, and the pair gives a width
    // of 100 again.
    return QRect(widget->mapToGlobal(widget->rect().topLeft()), widget->mapToGlobal(widget->rect().bottomRight()));
}

} // namespace

PixAnimation::PixAnimation(QObject *parent) : QVariantAnimation(parent) { }

void PixAnimation::updateCurrentValue(const QVariant &value)
{
    if (m_view)
        m_view->setCurRect(this, value.toRect());
}

PixAnimateView::PixAnimateView(QWidget *parent) : QGraphicsView(parent)
{
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    m_scene = new QGraphicsScene(this);
    setScene(m_scene);
}

PixAnimateView::~PixAnimateView()
{
    // The animations have no parent, so they must be deleted here, while the scene still exists.
    reset();
}

void PixAnimateView::setScreen(QScreen *screen)
{
    m_screen = screen;
}

// The order follows the animations' addresses, not the order of adding. The items stay owned by
// the view and die when their animation finishes or the set is reset.
QList<QGraphicsPixmapItem *> PixAnimateView::items() const
{
    QList<QGraphicsPixmapItem *> list;
    for (const PixAnimateItem &entry : m_items)
        list << entry.item;
    return list;
}

void PixAnimateView::addPicture(
    const QPixmap &pixmap, const QRect &from, const QRect &to, int duration, bool resetScale)
{
    QGraphicsPixmapItem *item = m_scene->addPixmap(pixmap);
    item->setPos(from.topLeft());
    if (resetScale)
        item->setScale(1.0);
    auto *animation = new PixAnimation;
    animation->setView(this);
    animation->setDuration(duration);
    animation->setKeyValueAt(0.0, from);
    animation->setKeyValueAt(1.0, to);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    // The animation is still emitting, so it is deleted later, while the item can go at once;
    // removeItem hands its ownership back, hence the delete.
    connect(animation, &QAbstractAnimation::finished, this, [this, animation, item] {
        animation->deleteLater();
        m_scene->removeItem(item);
        delete item;
        m_items.remove(animation);
        ++m_finishedCount;
        if (m_finishedCount >= m_totalCount)
            emit finished();
    });
    m_items.insert(animation, PixAnimateItem { item, from, to });
}

// An empty set emits finished() at once, from inside the setter, so connect to it before building.
void PixAnimateView::finishBuild()
{
    m_totalCount = quint32(m_items.size());
    if (m_totalCount == 0)
        emit finished();
}

void PixAnimateView::setAnimates(const QVector<PixAnimateInfo> &animates)
{
    reset();
    for (const PixAnimateInfo &info : animates) {
        QWidget *widget = info.widget.data();
        if (!widget)
            continue;
        QWidget *top = widget->topLevelWidget();
        if (!top)
            continue;
        // A window's geometry is already global and is tested against its parent widget; a child's
        // is relative to its parent, gets mapped, and is tested against its top-level window.
        const bool isWindow = top == widget;
        const QRect src = info.srcRect.isValid() ? info.srcRect : widget->frameGeometry();
        QWidget *parent = widget->parentWidget();
        const QRect bounds = (isWindow && parent) ? globalRectOf(parent) : globalRectOf(top);
        if (bounds.width() <= 0 || bounds.height() <= 0)
            continue;
        const qreal fx = isWindow ? 1.0 : qreal(top->width()) / bounds.width();
        const qreal fy = isWindow ? 1.0 : qreal(top->height()) / bounds.height();
        // A window without a parent is left out here; setWindowAnimates can take it.
        if (!parent)
            continue;
        const auto toGlobal = [&](const QPoint &p) { return isWindow ? p : parent->mapToGlobal(p); };
        const QPoint extent(int(fx * src.width()), int(fy * src.height()));
        QPoint p = toGlobal(src.topLeft());
        QPoint q;
        // One corner inside the bounds is enough, and the rectangle is built from that corner. In
        // a 1000 x 800 window at the origin, a 200 x 100 source at (-50, 100) has its top left
        // outside but its bottom right (149, 199) inside, so p is counted back from there. With
        // both corners outside the entry is skipped.
        if (bounds.contains(p)) {
            q = p + extent;
        } else {
            q = toGlobal(src.bottomRight());
            if (!bounds.contains(q))
                continue;
            p = q - extent;
        }
        addPicture(pictureOf(info), QRect(p, q).normalized(), info.dstRect, info.duration, true);
    }
    finishBuild();
}

void PixAnimateView::startPixmapAnimates(const QVector<PixmapAnimate> &animates)
{
    reset();
    for (const PixmapAnimate &entry : animates) {
        if (!entry.pixmap.isNull())
            addPicture(entry.pixmap, entry.fromRect, entry.toRect, entry.duration, false);
    }
    finishBuild();
}

// Animates the whole top-level window of the widget. setScreen must come first, or the set stays
// empty and finished() follows at once. Unless forced, both corners must lie on that screen.
void PixAnimateView::setWindowAnimates(const PixAnimateInfo &info, bool force)
{
    reset();
    QWidget *widget = info.widget.data();
    QWidget *top = widget ? widget->topLevelWidget() : nullptr;
    if (top && m_screen) {
        const QPoint p = top->mapToGlobal(top->rect().topLeft());
        const QPoint q = top->mapToGlobal(top->rect().bottomRight());
        const QRect screen = m_screen->geometry();
        const bool fits
            = QRect(p, q).width() > 0 && QRect(p, q).height() > 0 && screen.contains(p) && screen.contains(q);
        if (force || fits)
            addPicture(pictureOf(info), QRect(p, q).normalized(), info.dstRect, info.duration, true);
    }
    finishBuild();
}

void PixAnimateView::start()
{
    if (!m_screen) {
        // Without a screen nothing can be placed: the set never runs.
        qCWarning(lcKivClassroom) << "PixAnimateView: start without a screen, nothing runs";
        return;
    }
    QRect area;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        // The finished handler deletes the animation itself, so it must not also delete itself on
        // stopping.
        it.key()->start(QAbstractAnimation::KeepWhenStopped);
        area = area.united(it.value().fromRect).united(it.value().toRect);
    }
    // Window and scene share this rectangle, so a scene point lands on the same screen point
    // without scrolling. Parts of a flight outside the screen are cut off.
    area = area.intersected(m_screen->geometry());
    setGeometry(area);
    m_scene->setSceneRect(area);
    setSceneRect(area);
    show();
    // Cleared last, because starting an animation can already set a value; the signal thus
    // announces the first value after show().
    m_firstValueReported = false;
}

// An animation stopped before its end emits no finished signal, so its item stays in place until
// the next reset and the view's own finished() does not follow.
void PixAnimateView::stop()
{
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
        it.key()->stop();
}

void PixAnimateView::setCurRect(PixAnimation *animation, const QRect &rect)
{
    if (!m_firstValueReported) {
        m_firstValueReported = true;
        emit beforeFirstValueChange();
    }
    // Values for an animation no longer listed are ignored, and so is a start without width, which
    // would divide by zero.
    const auto it = m_items.constFind(animation);
    if (it == m_items.constEnd() || !it.value().item || it.value().fromRect.width() <= 0)
        return;
    it.value().item->setPos(rect.topLeft());
    // Only the width sets the scale: a 400 x 300 picture sent to 100 x 100 ends at 100 x 75.
    it.value().item->setScale(qreal(rect.width()) / it.value().fromRect.width());
}

void PixAnimateView::reset()
{
    // The table is emptied before anything is deleted, so a late callback finds no entry. Each
    // animation goes before its item and cannot move a deleted one.
    const QMap<PixAnimation *, PixAnimateItem> items = m_items;
    m_items.clear();
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        delete it.key();
        m_scene->removeItem(it.value().item);
        delete it.value().item;
    }
    m_finishedCount = 0;
    m_totalCount = 0;
}
