/*
 * Paints a bubble with an arrow and keeps a separate centre widget lying over it. A backing widget
 * holds the place in the layout, and the centre widget is moved to the backing widget's position
 * whenever the bubble is shown, and hidden along with it. A centre widget without a parent becomes
 * a tool window that a timer keeps raised. Set the arrow flag and the alignment before the first
 * setCenterWidget, which fixes the layout side, and set the arrow width as well before
 * setCenterWidgetSize, which derives the bubble's size from all three.
 */
#include "KivPointHandleItemWidget.h"

#include "KivLogging_p.h"
#include "StyledBackground_p.h"

#include "GlobalStyle.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPolygon>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kKeepOnTopIntervalMs = 100;
// A top arrow without a stored position sits this far left of the centre.
constexpr int kTopArrowCentreShift = 70;
} // namespace

KivPointHandleItemWidget::KivPointHandleItemWidget(QWidget *parent, bool shadow)
    : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    if (shadow) {
        auto *effect = new QGraphicsDropShadowEffect(this);
        effect->setOffset(0, 5);
        effect->setColor(QColor(31, 33, 44, 63));
        effect->setBlurRadius(60);
        setGraphicsEffect(effect);
    }
}

KivPointHandleItemWidget::~KivPointHandleItemWidget()
{
    // The centre widget is not a child of the bubble, so it has to be released explicitly. The
    // guarded pointer is null if the widget has already been destroyed elsewhere.
    if (m_centerWidget)
        m_centerWidget->deleteLater();
    m_centerWidget = nullptr;
}

void KivPointHandleItemWidget::setCenterWidget(QWidget *widget)
{
    const bool firstCall = !m_backingWidget;
    // Created without a parent; adding it to the layout below makes it a child of the bubble,
    // which then owns it.
    if (firstCall)
        m_backingWidget = new QWidget;
    GlobalStyle::getInstance()->applyCurrentStyle(m_backingWidget, QStringLiteral("QWidget_NormalWhiteBg3"), false);
    // The bubble filters its own events to notice show and hide. Repeated calls do not stack up,
    // as Qt keeps one registration per filter object.
    installEventFilter(this);

    // A centre widget that has a parent keeps its window flags and stays inside that parent. The
    // timer is created once and serves later centre widgets too.
    if (widget && !widget->parentWidget()) {
        widget->setWindowFlags(widget->windowFlags() | Qt::FramelessWindowHint | Qt::Tool | Qt::NoDropShadowWindowHint);
        widget->installEventFilter(this);
        if (!m_keepOnTopTimer) {
            m_keepOnTopTimer = new QTimer(this);
            connect(m_keepOnTopTimer, &QTimer::timeout, this, &KivPointHandleItemWidget::keepCenterWidgetOnTop);
            m_keepOnTopTimer->start(kKeepOnTopIntervalMs);
        }
    }

    // The backing widget is laid out once, on the side away from the arrow.
    // An alignment that names no single edge fills the bubble, so the backing
    // widget never ends up as a stray window of its own.
    if (firstCall) {
        Qt::Alignment side;
        if (m_hasArrow) {
            if (m_alignment == Qt::AlignRight)
                side = Qt::AlignLeft;
            else if (m_alignment == Qt::AlignTop)
                side = Qt::AlignBottom;
            else if (m_alignment == Qt::AlignBottom)
                side = Qt::AlignTop;
            else if (m_alignment == Qt::AlignLeft)
                side = Qt::AlignRight;
        }
        // With a right arrow the backing widget goes to the left, so the strip added by
        // setCenterWidgetSize stays free for the arrow.
        m_layout->addWidget(m_backingWidget, 0, side);
    }

    // The bubble owns its centre widget; a replaced one goes with it.
    if (m_centerWidget && m_centerWidget != widget)
        m_centerWidget->deleteLater();
    m_centerWidget = widget;
}

// The arrow's depth is added on the axis it points along. For 200 by 100 and an arrow width of 5,
// a right or left arrow gives 205 by 100, and a top or bottom arrow 200 by 105. An alignment that
// names no single edge leaves the bubble's own size as it was.
void KivPointHandleItemWidget::setCenterWidgetSize(int w, int h)
{
    if (m_backingWidget)
        m_backingWidget->setFixedSize(w, h);
    if (m_centerWidget)
        m_centerWidget->setFixedSize(w, h);

    if (!m_hasArrow)
        setFixedSize(w, h);
    else if (m_alignment == Qt::AlignRight || m_alignment == Qt::AlignLeft)
        setFixedSize(w + m_cutHeadWidth, h);
    else if (m_alignment == Qt::AlignTop || m_alignment == Qt::AlignBottom)
        setFixedSize(w, h + m_cutHeadWidth);
}

void KivPointHandleItemWidget::processCenterWidgetSize()
{
    if (!m_centerWidget || !m_backingWidget)
        return;
    // move() expects parent coordinates for a child and screen coordinates for a window, so the
    // global position is converted only when there is a parent.
    QPoint pos = m_backingWidget->mapToGlobal(QPoint(0, 0));
    if (QWidget *parent = m_centerWidget->parentWidget())
        pos = parent->mapFromGlobal(pos);
    m_centerWidget->move(pos);
    m_centerWidget->show();
    m_centerWidget->raise();
}

void KivPointHandleItemWidget::keepCenterWidgetOnTop()
{
    if (!isVisible() || !m_centerWidget)
        return;
    // The bubble's parent is the pop-up, and the pop-up's parent is the owner. Raising only while
    // the owner's window is active keeps the centre widget from being lifted over other
    // applications.
    QWidget *popup = parentWidget();
    QWidget *owner = popup ? popup->parentWidget() : nullptr;
    QWidget *ownerWindow = owner ? owner->window() : nullptr;
    if (!ownerWindow || ownerWindow != QApplication::activeWindow())
        return;
    m_centerWidget->show();
    m_centerWidget->raise();
}

// The position runs along the arrow's edge: it is a y for left and right arrows and an x for top
// and bottom ones. Zero or less selects the default place.
void KivPointHandleItemWidget::setCutHeadYPos(int pos)
{
    m_cutHeadPos = pos;
}

void KivPointHandleItemWidget::setCutHeadWidth(int width)
{
    m_cutHeadWidth = width;
    update();
}

// The value is compared with single flags, so a combination such as AlignRight with AlignVCenter
// paints no arrow. A change after the first setCenterWidget moves the arrow but not the backing
// widget.
void KivPointHandleItemWidget::setCurrentAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
}

Qt::Alignment KivPointHandleItemWidget::getCurrentAlignment() const
{
    return m_alignment;
}

void KivPointHandleItemWidget::setHasArrow(bool hasArrow, const QColor &color)
{
    m_hasArrow = hasArrow;
    m_arrowColor = color;
}

bool KivPointHandleItemWidget::hasArrow() const
{
    return m_hasArrow;
}

bool KivPointHandleItemWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this) {
        if (event->type() == QEvent::Show) {
            // The filter runs before the bubble handles its own show event, so the placement is
            // queued until that is done. A queued call is dropped if the bubble is destroyed
            // first.
            QMetaObject::invokeMethod(
                this, [this] { processCenterWidgetSize(); }, Qt::QueuedConnection);
        } else if (event->type() == QEvent::Hide) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // Tested when the call runs, since the centre widget may have gone after the
                    // event was queued.
                    if (m_centerWidget)
                        m_centerWidget->hide();
                },
                Qt::QueuedConnection);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void KivPointHandleItemWidget::paintEvent(QPaintEvent *event)
{
    // The background comes first, so that the arrow is drawn over it.
    KivPopups::paintStyledBackground(this);
    QWidget::paintEvent(event);
    if (!m_hasArrow)
        return;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_arrowColor);
    painter.setBrush(QBrush(m_arrowColor, Qt::SolidPattern));
    if (m_alignment == Qt::AlignRight)
        paintRightArrow(&painter);
    else if (m_alignment == Qt::AlignTop)
        paintTopArrow(&painter);
    else if (m_alignment == Qt::AlignBottom)
        paintBottomArrow(&painter);
    else if (m_alignment == Qt::AlignLeft)
        paintLeftArrow(&painter);
}

namespace {
void drawTriangle(QPainter *painter, const QPolygon &triangle)
{
    painter->save();
    painter->drawPolygon(triangle, Qt::OddEvenFill);
    painter->restore();
}
} // namespace

int KivPointHandleItemWidget::tipAlongEdge(int fallback) const
{
    return m_cutHeadPos > 0 ? m_cutHeadPos : fallback;
}

// The base is twice the arrow width and the depth equals it. In a 205 by 100 bubble with width 5
// and no stored position, the corners are (199, 44) and (199, 54) and the tip is (204, 49).
void KivPointHandleItemWidget::paintRightArrow(QPainter *painter)
{
    const QRect r = rect();
    const int c = m_cutHeadWidth;
    const int y = tipAlongEdge(r.center().y());
    drawTriangle(
        painter, QPolygon({ QPoint(r.right() - c, y - c), QPoint(r.right() - c, y + c), QPoint(r.right(), y) }));
}

void KivPointHandleItemWidget::paintTopArrow(QPainter *painter)
{
    const QRect r = rect();
    const int c = m_cutHeadWidth;
    // In a bubble 300 wide the centre is 149, so the default tip is at x 79.
    const int x = tipAlongEdge(r.center().x() - kTopArrowCentreShift);
    const QPolygon triangle({ QPoint(x - c, c), QPoint(x + c, c), QPoint(x, 0) });
    qCInfo(lcKivBasic) << "this.rect" << r << triangle;
    drawTriangle(painter, triangle);
}

void KivPointHandleItemWidget::paintBottomArrow(QPainter *painter)
{
    const QRect r = rect();
    const int c = m_cutHeadWidth;
    const int x = tipAlongEdge(r.center().x());
    drawTriangle(
        painter, QPolygon({ QPoint(x - c, r.bottom() - c), QPoint(x + c, r.bottom() - c), QPoint(x, r.bottom()) }));
}

void KivPointHandleItemWidget::paintLeftArrow(QPainter *painter)
{
    const QRect r = rect();
    const int c = m_cutHeadWidth;
    const int y = tipAlongEdge(r.center().y());
    // The tip touches column 0 and the base stands at the arrow width, where the backing widget
    // begins.
    drawTriangle(painter, QPolygon({ QPoint(c, y - c), QPoint(c, y + c), QPoint(0, y) }));
}
