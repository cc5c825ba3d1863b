/*
 * A frameless, translucent tool window that holds the bubble inside a margin and places it
 * relative to a given point. Most setters pass straight to the bubble, which owns the arrow and
 * centre widget state. Once a centre widget without a parent is set, the window filters the whole
 * application's events and, while visible, closes on mouse events outside the centre widget. The
 * centre widget does not belong to this window, so moving, raising and hiding must be repeated for
 * it.
 */
#include "KivPointHandleWidget.h"

#include "KivPointHandleItemWidget.h"
#include "StyledBackground_p.h"

#include "KivLoginWidgetBase.h"

#include <QApplication>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {
constexpr int kMargin = 16;
// Distance between the point handed in and the pop-up's corner.
constexpr int kPointOffset = 40;
} // namespace

KivPointHandleWidget::KivPointHandleWidget(QWidget *parent, bool shadow)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint | Qt::Tool)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Mouse events bypass this window and its children; a centre widget that is a window of its
    // own still receives them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setMouseTracking(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(0);
    m_bubble = new KivPointHandleItemWidget(this, shadow);
    layout->addWidget(m_bubble, 0, Qt::AlignCenter);
}

KivPointHandleWidget::~KivPointHandleWidget() = default;

void KivPointHandleWidget::setCenterWidget(QWidget *widget)
{
    m_bubble->setCenterWidget(widget);
    // The flag keeps the filter to one installation. It stays in place when the centre widget is
    // replaced, and Qt drops it when this object is destroyed.
    if (widget && !widget->parentWidget() && !m_filtersApplication) {
        qApp->installEventFilter(this);
        m_filtersApplication = true;
    }
}

void KivPointHandleWidget::setCenterWidgetSize(int w, int h)
{
    m_bubble->setCenterWidgetSize(w, h);
    // For a right arrow of width 5 and a centre of 200 by 100, the window is 237 by 132: the
    // bubble's 205 by 100 plus 16 on each side.
    setFixedSize(w + m_bubble->cutHeadWidth() + 2 * kMargin, h + 2 * kMargin);
}

void KivPointHandleWidget::setCutHeadYPos(int pos)
{
    m_bubble->setCutHeadYPos(pos);
}

void KivPointHandleWidget::setCutHeadWidth(int width)
{
    m_bubble->setCutHeadWidth(width);
}

void KivPointHandleWidget::setCurrentAlignment(Qt::Alignment alignment)
{
    m_bubble->setCurrentAlignment(alignment);
}

Qt::Alignment KivPointHandleWidget::getCurrentAlignment() const
{
    return m_bubble->getCurrentAlignment();
}

void KivPointHandleWidget::setHasArrow(bool hasArrow, const QColor &color)
{
    m_bubble->setHasArrow(hasArrow, color);
}

bool KivPointHandleWidget::hasArrow() const
{
    return m_bubble->hasArrow();
}

void KivPointHandleWidget::raiseWidget()
{
    raise();
    // Raised last, because the centre widget has to lie above the bubble.
    if (QWidget *center = m_bubble->centerWidget())
        center->raise();
}

void KivPointHandleWidget::hideWidget()
{
    hide();
    if (QWidget *center = m_bubble->centerWidget())
        center->hide();
}

void KivPointHandleWidget::processCenterWidgetSize()
{
    m_bubble->processCenterWidgetSize();
}

void KivPointHandleWidget::movePos(const QPoint &p)
{
    // At a scale of 1.5 the offset is 60, so the point (500, 300) puts the window's corner at
    // (440, 240).
    const double offset = kPointOffset * KivLoginWidgetBase::getScaleValue();
    move(static_cast<int>(p.x() - offset), static_cast<int>(p.y() - offset));
    processCenterWidgetSize();
}

// Without an arrow the corner lands on the point itself. With a right arrow, a width of 237 and a
// stored position of 30, the point (500, 300) gives (303, 230). A bottom arrow with no stored
// position centres the window: at 237 by 132 the same point gives (382, 128).
void KivPointHandleWidget::popup(const QPoint &p)
{
    int x = p.x();
    int y = p.y();
    if (hasArrow()) {
        const int cutHead = m_bubble->cutHeadYPos();
        x = p.x() - width() + kPointOffset;
        y = p.y() - (cutHead + kPointOffset);
        if (getCurrentAlignment() == Qt::AlignBottom) {
            x = cutHead < 0 ? p.x() - width() / 2 : p.x() - (cutHead + kPointOffset);
            y = p.y() - height() - kPointOffset;
        }
    }
    move(x, y);
    show();
}

void KivPointHandleWidget::transMouseEvents(QMouseEvent *event)
{
    const QRect bubbleRect(mapFromGlobal(m_bubble->mapToGlobal(QPoint(0, 0))),
        mapFromGlobal(m_bubble->mapToGlobal(QPoint(m_bubble->width(), m_bubble->height()))));
    QWidget *parent = parentWidget();
    if (bubbleRect.contains(event->pos()) || !parent)
        return;

    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    const QPoint inParent = parent->mapFromGlobal(mapToGlobal(event->pos()));
    if (QWidget *child = parent->childAt(inParent)) {
        // The event is rebuilt with a position in the child's coordinates. postEvent takes
        // ownership of it and delivers it later, from the event loop.
        QCoreApplication::postEvent(child,
            new QMouseEvent(event->type(), child->mapFrom(parent, inParent), event->button(), event->buttons(),
                event->modifiers()));
    }
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

bool KivPointHandleWidget::closesOnEvent(QObject *watched, QEvent *event) const
{
    QWidget *center = m_bubble->centerWidget();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease: {
        // The application filter also sees events for objects that are not widgets, such as native
        // window objects; these cannot be mapped and never close the pop-up.
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || !center)
            return false;
        const QPoint global = widget->mapToGlobal(static_cast<QMouseEvent *>(event)->pos());
        const QRect centerRect(
            center->mapToGlobal(QPoint(0, 0)), center->mapToGlobal(QPoint(center->width(), center->height())));
        return !centerRect.contains(global);
    }
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        // Activation changes of the pop-up or the centre widget are ignored, and a top-level
        // centre widget rules out closing on activation altogether.
        return watched != center && watched != this && !(center && center->isTopLevel());
    default:
        return false;
    }
}

bool KivPointHandleWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (!isVisible())
        return QWidget::eventFilter(watched, event);
    if (closesOnEvent(watched, event))
        close();
    // The event is not consumed, so the click that closes the pop-up still reaches the widget
    // under it.
    return false;
}

void KivPointHandleWidget::paintEvent(QPaintEvent *event)
{
    KivPopups::paintStyledBackground(this);
    QWidget::paintEvent(event);
}

void KivPointHandleWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

void KivPointHandleWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Places the centre widget at once; the bubble's own show event queues a second placement.
    m_bubble->processCenterWidgetSize();
}
