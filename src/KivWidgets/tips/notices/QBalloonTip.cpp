/*
 * Places a small tip beside a followed widget, sizes it to its text and hides it again after a
 * delay. Text, wrapping, margins and arrow type are set first, then showBalloon starts the hide
 * timer, places the balloon and shows it. After that the event filter keeps the placement current,
 * while the timer, a click or a button ends the display. The always-show flag is read by the timer
 * start, the click handler and the event filter alike. Hiding keeps the balloon for reuse, but
 * closing deletes it.
 */
#include "tips/notices/QBalloonTip.h"

#include "DecorationWorker.h"
#include "KivColor.h"
#include "KivLogging_p.h"
#include "Model.h"

#include <QCursor>
#include <QDebug>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QTimerEvent>

namespace {

constexpr int kButtonSize = 18;
constexpr int kArrowOffset = 13;
constexpr int kWrapLineHeight = 18;
constexpr int kWrapWidthThreshold = 490;
const QMargins kDefaultWrapMargins(12, 10, 10, 10);

// Drops the fraction towards zero, so offsets above and below a centre round alike: 21.5 gives 21
// and -21.5 gives -21.
int truncated(double value)
{
    return int(value);
}

// Counts as false while there is no Model instance. This is separate from m_isTabletClass, which
// only the Centered placement reads.
bool isTabletClassroom()
{
    const QPointer<Model> model = Model::getInstance();
    return model && model->isTabletClass();
}

} // namespace

// The label and buttons are members that also have this widget as parent. Members are destroyed
// before the QWidget base deletes its children, so they have left the child list by then and are
// not deleted twice.
QBalloonTip::QBalloonTip(QWidget *parent, bool warningIcon, bool compact, const QString &backgroundColor)
    : QWidget(parent), m_label(this), m_closeButton(this), m_actionButton(this), m_followedWidget(parent)
{
    auto *decoration = new DecorationWorker(this, DecorationWorker::RoundRectImage, QMargins(6, 6, 6, 6));
    if (compact)
        decoration->setBackgroundColor(backgroundColor);
    // Because close() deletes the balloon, it must be created with new, and callers must not use
    // their pointer after a close.
    setAttribute(Qt::WA_DeleteOnClose);
    // An explicit hide keeps the balloon from appearing along with its parent; it waits for
    // showBalloon.
    hide();
    setStyleSheet(QStringLiteral("QWidget{border: none;}"));
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
    if (warningIcon) {
        m_warningIcon = new QLabel(this);
        m_warningIcon->setFixedSize(kButtonSize, kButtonSize);
        m_warningIcon->setStyleSheet(QStringLiteral(
            "QLabel{image: url(:/images/warning.svg); background: transparent;padding:3px 2px 1px 2px;}"));
    }
    m_label.setStyleSheet(compact
            ? QStringLiteral("QLabel{color:#E2E2E2;font-size:12px;}")
            : QStringLiteral("QLabel{color:%1;font-size:14px;}").arg(toString(KivColor::textColor(0))));
    // Plain text makes any markup in a message appear literally.
    m_label.setTextFormat(Qt::PlainText);
    m_label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label.setScaledContents(true);
    m_closeButton.setFixedSize(kButtonSize, kButtonSize);
    m_actionButton.setStyleSheet(QStringLiteral(
        "QPushButton{background-color:#1EBA55; color:#1A1A1A; padding:0px 16px 0px 16px; border-radius:4px;}"));
    m_actionButton.setFixedHeight(22);
    connect(&m_actionButton, &QPushButton::clicked, this, [this] {
        // The callback runs while the balloon still exists and must not delete it, since close()
        // is called on it next.
        if (m_callBack)
            m_callBack();
        close();
    });

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(compact ? QMargins(10, 4, 10, 4) : QMargins(8, 8, 8, 8));
    layout->addWidget(&m_closeButton);
    layout->addSpacing(3);
    if (m_warningIcon) {
        // The icon's wider margins replace the ones chosen above, in the compact look too.
        layout->setContentsMargins(16, 10, 16, 10);
        layout->addWidget(m_warningIcon);
        layout->addSpacing(3);
    }
    layout->addWidget(&m_label);
    if (!compact)
        layout->addWidget(&m_actionButton);
    else
        m_actionButton.hide();

    m_closeButton.hide();
    // The action button stays hidden until setBtnText gives it a caption, so a balloon without one
    // takes no room for it.
    m_actionButton.hide();
    m_closeButton.setStyleSheet(
        QStringLiteral("QPushButton{image:url(:/images/close_circle.svg); border: none;background: transparent;}"));
    connect(&m_closeButton, &QPushButton::clicked, this, &QWidget::hide);
}

// The unnamed int only selects this overload; its value is ignored. Setting m_plain makes
// setBtnText store the caption without showing the button.
QBalloonTip::QBalloonTip(int, QWidget *parent)
    : QWidget(parent), m_label(this), m_closeButton(this)
      // Parented so that it can neither leak nor become a window of its own.
      ,
      m_actionButton(this), m_followedWidget(parent), m_plain(true)
{
    new DecorationWorker(this, DecorationWorker::RoundRectImage, QMargins(6, 6, 6, 6));
    setAttribute(Qt::WA_DeleteOnClose);
    hide();
    setStyleSheet(QStringLiteral("QWidget{border: none;}"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    m_label.setStyleSheet(QStringLiteral("QLabel{color:#D8D8D8;font-size:14px;}"));
    m_label.setAlignment(Qt::AlignLeft);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 10, 10, 10);
    layout->addWidget(&m_label);
    m_closeButton.hide();
    m_actionButton.hide();
}

QBalloonTip::~QBalloonTip()
{
    qCInfo(lcKivTips) << "tips problem:"
                      << "distruct" << this;
    // The QPointer is null if the followed widget was destroyed first, in which case there is no
    // filter left to remove.
    if (m_followedWidget) {
        m_followedWidget->removeEventFilter(this);
        if (QWidget *parent = m_followedWidget->parentWidget())
            parent->removeEventFilter(this);
    }
}

// Wrapping, margins and the followed widget must be set before this call, because the fitted size
// is computed here and not refreshed when they change.
void QBalloonTip::setBalloonMessage(const QString &text, int width)
{
    m_label.setText(text);
    if (m_wrapEnabled) {
        if (width > 0)
            calcCol(width);
        else
            calcCol();
    }
    adjustSizes();
}

QString QBalloonTip::getBalloonMessage() const
{
    return m_label.text();
}

void QBalloonTip::setBtnText(const QString &text)
{
    m_actionButton.setText(text);
    // The plain variant has no place for the button in its layout.
    if (m_plain)
        return;
    m_actionButton.show();
    m_actionButton.adjustSize();
    adjustSize();
}

// Takes effect at the next showBalloon. Zero or less starts no timer, so the balloon then stays
// until something else hides it.
void QBalloonTip::setDisplayDuration(int ms)
{
    m_displayDuration = ms;
}

void QBalloonTip::setArrowType(ArrowType type)
{
    m_arrowType = type;
    setContentsMargins(1, 1, 1, 1);
}

QBalloonTip::ArrowType QBalloonTip::getArrowType() const
{
    return m_arrowType;
}

void QBalloonTip::setIsTabletClass(bool tablet)
{
    m_isTabletClass = tablet;
}

// The event filters are installed here and not in the constructors, so a balloon tracks moves and
// resizes only after this call. The parent is watched as well because its changes can displace the
// widget without an event of its own.
void QBalloonTip::setFollowedWidget(QWidget *widget)
{
    m_followedWidget = widget;
    if (!widget)
        return;
    widget->installEventFilter(this);
    if (QWidget *parent = widget->parentWidget())
        parent->installEventFilter(this);
}

// Call it before showBalloon, which decides there whether to start the hide timer.
void QBalloonTip::setAlwaysShow(bool always, bool showCloseButton)
{
    m_alwaysShow = always;
    m_closeButton.setVisible(always && showCloseButton);
}

// The function must move the balloon itself. It is called only while a followed widget exists, and
// an empty function brings back the built-in placement.
void QBalloonTip::setPositionFunction(const std::function<void()> &function)
{
    m_positionFunction = function;
}

void QBalloonTip::setCallBack(const std::function<void()> &callBack)
{
    m_callBack = callBack;
}

void QBalloonTip::setWrapEnable(bool enable)
{
    m_wrapEnabled = enable;
    m_label.setWordWrap(enable);
}

void QBalloonTip::setTipAlignment(Qt::Alignment alignment)
{
    m_label.setAlignment(alignment);
}

void QBalloonTip::setMargins(const QMargins &margins)
{
    if (layout())
        layout()->setContentsMargins(margins);
}

// Works one way: false leaves the current connection as it is, so deletion cannot be switched back
// to hiding.
void QBalloonTip::setCloseBtnIsDelete(bool isDelete)
{
    if (!isDelete)
        return;
    disconnect(&m_closeButton, &QPushButton::clicked, this, &QWidget::hide);
    connect(&m_closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void QBalloonTip::showBalloon()
{
    if (m_displayDuration > 0 && !m_alwaysShow) {
        // Showing again restarts the full duration instead of leaving an older timer to cut it
        // short.
        killHideTimer();
        m_timerId = startTimer(m_displayDuration, Qt::CoarseTimer);
    }
    raise();
    updatePosition();
    show();
    adjustSizes();
}

// Moves the current geometry without resizing it, so the size should already fit the text when
// this runs.
void QBalloonTip::updatePosition()
{
    if (!m_followedWidget)
        return;
    if (m_positionFunction) {
        m_positionFunction();
        return;
    }
    QWidget *followed = m_followedWidget;
    const QRect r = followed->rect();
    const int fw = r.width();
    const int fh = r.height();
    QPoint c = followed->mapToGlobal(r.center());
    QWidget *parent = parentWidget();
    // A child's geometry is relative to its parent, so the centre is converted; without a parent
    // it stays in global coordinates.
    if (parent)
        c = parent->mapFromGlobal(c);
    QRect g = geometry();
    const int gw = g.width();
    const int gh = g.height();
    const int lm = contentsMargins().left();
    const int rm = contentsMargins().right();
    // Outside a tablet classroom the half height cancels out, so the top edge does not depend on
    // the balloon's height. With fh 720 and gh 40 the centre is at 130 + 20 + 30 = 180 and the top
    // at 160. In a tablet classroom the bottom edge sits about 81 px above the followed widget's
    // bottom.
    const auto scaledTop = [&] {
        if (isTabletClassroom())
            g.moveCenter(c + QPoint(0, truncated((fh - gh) / 2.0 - 80 - 1)));
        else
            g.moveCenter(QPoint(c.x(), truncated(fh * 130 / 720 + gh / 2.0 + 30)));
    };

    switch (m_arrowType) {
    case Centered:
        // The tablet point is three quarters down the followed widget in that widget's own
        // coordinates, for example y 600 for a height of 800.
        g.moveCenter(m_isTabletClass ? QPoint(fw / 2, fh - fh / 4) : c);
        break;
    case BelowLeft:
        g.moveTopLeft(c + QPoint(-lm - kArrowOffset, truncated(fh / 2.0 + 1)));
        break;
    case BelowCenter:
        // Half of both heights plus 1 puts the balloon just under the widget: with fh 30 and gh 40
        // the centre moves down 36, leaving the top 16 below the widget's centre.
        g.moveCenter(c + QPoint(0, truncated((fh + gh) / 2.0 + 1)));
        break;
    case BelowRight:
        g.moveTopRight(c + QPoint(rm + kArrowOffset, truncated(fh / 2.0 + 1)));
        break;
    case LeftCenter:
        // Leaves a 14 px gap: with gw 100 and fw 40 the centre moves 84 left, so the right edge is
        // 34 from the widget's centre and 14 from its side.
        g.moveCenter(c - QPoint(truncated((gw + fw) / 2.0 + 14), 0));
        break;
    case AboveRight:
        g.moveBottomRight(c + QPoint(rm + kArrowOffset, truncated(-fh / 2.0 - 1)));
        break;
    case ScaledTop:
        scaledTop();
        break;
    case AboveLeft:
        g.moveBottomLeft(c + QPoint(-lm - kArrowOffset, truncated(-fh / 2.0 - 1)));
        break;
    case ScaledTopInParent:
        if (isTabletClassroom()) {
            g.moveCenter(c + QPoint(0, truncated((-fh - gh) / 2.0 - 10 - 1)));
        } else {
            scaledTop();
            // A balloon reaching past the parent's right side is pulled back in; in a parent 1000
            // px wide its right edge moves to 989.
            if (parent && g.right() > parent->rect().right())
                g.moveRight(parent->rect().right() - 10);
        }
        break;
    case AboveLeftOffset:
        g.moveBottomLeft(c + QPoint(-lm - kArrowOffset, truncated(-fh / 2.0 - 1)) - QPoint(fw / 2 - 20, 5));
        break;
    case BelowRightOffset:
        g.moveBottomRight(c + QPoint(rm + kArrowOffset, fh - 1) + QPoint(fw / 2 - 40, gh));
        break;
    case FixedTop:
        g.moveCenter(QPoint(c.x(), r.top() + 220));
        break;
    }
    setGeometry(g);
}

bool QBalloonTip::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        if (m_followedWidget && watched == m_followedWidget.data()) {
            updatePosition();
        } else if (m_followedWidget && watched == m_followedWidget->parentWidget()) {
            // When the surroundings move, a passing tip is dismissed, while a permanent one is
            // placed again.
            if (m_alwaysShow)
                updatePosition();
            else
                hide();
        }
    }
    // The event is only observed, and the base result lets the watched widget handle it as usual.
    return QWidget::eventFilter(watched, event);
}

void QBalloonTip::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_timerId && m_timerId != 0) {
        // With the mouse over the balloon the timer is left running, so the check repeats after
        // each further duration until the mouse has gone.
        if (!rect().contains(mapFromGlobal(QCursor::pos()))) {
            hide();
            killHideTimer();
        }
        return;
    }
    QWidget::timerEvent(event);
}

void QBalloonTip::mousePressEvent(QMouseEvent *)
{
    if (!m_alwaysShow)
        hide();
}

// Runs for every way of hiding, including a close while visible or a hidden parent, so hided does
// not tell which one it was.
void QBalloonTip::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    qCInfo(lcKivTips) << "tips problem:" << m_label.text();
    emit hided();
}

void QBalloonTip::calcCol()
{
    if (!m_followedWidget)
        return;
    // A followed widget 20 px wide or narrower still leaves one column.
    const int available = qMax(1, m_followedWidget->width() - 20);
    QFont font;
    font.setPixelSize(14);
    const int width = QFontMetrics(font).horizontalAdvance(m_label.text());
    // Both conditions are needed to wrap, so text up to 490 px stays on one line even beside a
    // narrower widget. Text of 1200 px with 500 available gives 1200 / 500 + 1 = 3 lines and a
    // height of 3 * 18 + 20 = 74.
    if (width > available && width > kWrapWidthThreshold) {
        setFixedWidth(available);
        setFixedHeight((width / available + 1) * kWrapLineHeight + 20);
    } else {
        setFixedWidth(width + 45);
    }
    adjustSize();
}

void QBalloonTip::calcCol(int width)
{
    if (!m_followedWidget)
        return;
    const QMargins margins = layout() ? layout()->contentsMargins() : kDefaultWrapMargins;
    const int available = qMax(1, width - margins.left() - margins.right());
    m_label.setFixedWidth(available);
    // The height of 10000 is only room to wrap in; the returned rectangle has the height the text
    // really needs. With width 300 and margins of 8, the text wraps at 284.
    const int wrapped = QFontMetrics(m_label.font())
                            .boundingRect(QRect(0, 0, available, 10000), Qt::TextWordWrap, m_label.text())
                            .height();
    setFixedWidth(width);
    setFixedHeight(wrapped + margins.top() + margins.bottom());
    adjustSize();
}

void QBalloonTip::adjustSizes()
{
    // The label goes first because the balloon's size hint depends on it. Fixed sizes set by
    // calcCol still hold.
    m_label.adjustSize();
    adjustSize();
}

void QBalloonTip::killHideTimer()
{
    // Zero marks no timer, which is also what startTimer returns when it fails.
    if (m_timerId != 0)
        killTimer(m_timerId);
    m_timerId = 0;
}
