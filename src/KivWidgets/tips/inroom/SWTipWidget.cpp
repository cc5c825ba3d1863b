/*
 * Draws a red bar over a stretched shadow, computes its height from the wrapped text and moves it
 * with the mouse when dragging is allowed. Changing the text does not resize the bar, so the host
 * calls updateWidgetSize afterwards, and after setCloseVisible too, since the close button affects
 * the text width. One event filter serves the bar, the red panel and the label, which share the
 * drag state. Hiding the bar ends in hidenThis.
 */
#include "tips/inroom/SWTipWidget.h"

#include "basic/TrId.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTextLayout>
#include <qdrawutil.h>

namespace {

const QMargins kShadowMargins(2, 8, 2, 8);
// Room beside the text for icon, spacings and margins, with and without the close button.
constexpr int kTextInsetWithClose = 74;
constexpr int kTextInsetWithoutClose = 15;
constexpr int kBarPadding = 15;

} // namespace

// Members are initialised in declaration order: m_tip1 has to stay declared before m_currentText,
// which copies it.
SWTipWidget::SWTipWidget(QWidget *parent) : QWidget(parent), m_tip1(trId("ID_ChatMsgView_Tip1")), m_currentText(m_tip1)
{
    setFixedWidth(kFixedWidth);
    setAttribute(Qt::WA_TranslucentBackground);

    auto *iconLabel = new QLabel(this);
    iconLabel->setObjectName(QStringLiteral("tipIconLabel"));
    iconLabel->setFixedSize(24, 24);
    iconLabel->setStyleSheet(QStringLiteral("QLabel#tipIconLabel{image: url(:/chat/images/chat/tip_white_icon.svg);}"));

    m_textLabel = new QLabel(this);
    m_textLabel->setObjectName(QStringLiteral("textLabel"));
    m_textLabel->setWordWrap(true);
    m_textLabel->setStyleSheet(
        QStringLiteral("QLabel#textLabel{background: transparent; border: none; font-size: 12px; color: #FFFFFF;}"));
    m_textLabel->setText(m_currentText);

    // The bar filters its own events as well, so a press on the shadow margin can start a drag
    // too. The close button is not watched and keeps its normal clicks.
    installEventFilter(this);
    m_textLabel->installEventFilter(this);

    m_closeButton = new QPushButton(this);
    m_closeButton->setCursor(Qt::PointingHandCursor);
    m_closeButton->setFixedSize(24, 24);
    m_closeButton->setStyleSheet(QStringLiteral(
        "QPushButton{background: transparent; border: none; image: url(':/chat/images/chat/close_white_icon.svg');}"));
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::hide);

    auto *redWidget = new QWidget(this);
    redWidget->setStyleSheet(QStringLiteral("QWidget{background-color: #F84F4F; border: none; border-radius: 12px;}"));
    redWidget->installEventFilter(this);
    auto *row = new QHBoxLayout(redWidget);
    row->setSpacing(0);
    row->setContentsMargins(16, 0, 16, 0);
    // The row reparents icon, label and button from the bar to redWidget.
    row->addWidget(iconLabel);
    row->addSpacing(12);
    row->addWidget(m_textLabel);
    row->addSpacing(16);
    row->addWidget(m_closeButton);

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(kShadowMargins);
    layout->addWidget(redWidget);
}

// Types 0 to 3 share one text; any other value empties the label but leaves the bar visible.
void SWTipWidget::updateWarningText(int type)
{
    m_currentText = (type >= 0 && type <= 3) ? m_tip1 : QString();
    m_textLabel->setText(m_currentText);
}

void SWTipWidget::updateWarningText(const QString &text)
{
    m_currentText = text;
    m_textLabel->setText(m_currentText);
}

void SWTipWidget::updateWidgetSize(int width)
{
    setFixedWidth(width);
    // isVisible is true only while the bar and its ancestors are shown as well.
    const int inset = m_closeButton->isVisible() ? kTextInsetWithClose : kTextInsetWithoutClose;
    // A bar narrower than its fixed parts leaves the text no room rather than a negative width.
    const int labelWidth = qMax(0, width - inset);
    m_textLabel->setFixedWidth(labelWidth);

    // The label's font comes from its style sheet.
    m_textLabel->ensurePolished();
    const QFontMetrics metrics(m_textLabel->font());
    // The label breaks at newlines; a text layout only at line separators.
    QString measured = m_currentText;
    measured.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout textLayout(measured, m_textLabel->font());
    // Each line needs its width before the next is created, because the width decides where the
    // next one starts.
    int lineCount = 0;
    textLayout.beginLayout();
    for (QTextLine line = textLayout.createLine(); line.isValid(); line = textLayout.createLine()) {
        line.setLineWidth(labelWidth);
        ++lineCount;
    }
    textLayout.endLayout();

    // One line of slack is added. At width 559 with the close button the text gets 485 px; three
    // lines of 16 px make 64, and the bar becomes 79 high. A single line would need 47, so the
    // minimum of 56 applies.
    const int labelHeight = lineCount * metrics.lineSpacing() + metrics.lineSpacing();
    m_textLabel->setFixedHeight(labelHeight);
    setFixedHeight(qMax(kMinimumHeight, labelHeight + kBarPadding));
}

void SWTipWidget::setCloseVisible(bool visible)
{
    m_closeButton->setVisible(visible);
}

void SWTipWidget::setCanDrag(bool canDrag)
{
    m_canDrag = canDrag;
}

bool SWTipWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_canDrag)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        m_dragging = true;
        // The offset from the bar's corner to the pointer stays fixed during a drag. For a child
        // bar it mixes global and parent coordinates, but move subtracts the same offset, so the
        // difference cancels out.
        m_dragOffset = mouse->globalPos() - frameGeometry().topLeft();
        event->accept();
        return true;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A move counts only after a left press seen here and while that button is still held.
        if (!m_dragging || !(mouse->buttons() & Qt::LeftButton))
            break;
        move(mouse->globalPos() - m_dragOffset);
        event->accept();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        m_dragging = false;
        event->accept();
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Corners of 2 by 8 px keep their size while the edges and the middle stretch, so the shadow fits
// any bar size.
void SWTipWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPixmap shadow(QStringLiteral(":/common/images/common/menu_shadow.png"));
    qDrawBorderPixmap(
        &painter, rect(), kShadowMargins, shadow, shadow.rect(), kShadowMargins, QTileRules(Qt::StretchTile));
}

// Qt also sends this when a parent is hidden, so hidenThis does not prove that the user closed the
// bar.
void SWTipWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    emit hidenThis();
}
