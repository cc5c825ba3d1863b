#include "WidgetInRoom.h"

#include "QMoveHandler.h"
#include "RoomFrame_p.h"
#include "StraightLine.h"

#include "FramelessManager.h"
#include "StyleSheetFactory.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyleOption>
#include <QToolButton>

namespace {

constexpr int kTitleButtonMargin = 4;
const QMargins kPopupMargins(1, 1, 1, 1);
// Room for the shadow painted around an embedded frame.
const QMargins kEmbeddedMargins(12, 10, 12, 14);

} // namespace

WidgetInRoom::WidgetInRoom(bool popup, QWidget *parent, bool noTitle) : QWidget(parent), m_noTitle(noTitle)
{
    setStyleSheet(StyleSheetFactory::classroomStyleSheetInstance()->defaultStyleSheet());

    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setSpacing(0);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);

    createTitleWidget();
    m_mainLayout->addWidget(m_titleWidget);
    auto *line = new StraightLine(StraightLine::normalColor, this);
    line->setObjectName(QStringLiteral("lineBelowTitle"));
    m_mainLayout->addWidget(line);
    m_contentLayout.setSpacing(0);
    m_contentLayout.setContentsMargins(0, 0, 0, 0);
    m_mainLayout->addLayout(&m_contentLayout);

    if (m_noTitle) {
        m_titleWidget->hide();
        line->hide();
    } else {
        setPopup(popup);
    }
}

// The content layout is a member: it leaves the main layout before QWidget
// deletes the main layout.
WidgetInRoom::~WidgetInRoom() = default;

void WidgetInRoom::createTitleWidget()
{
    m_titleWidget = new QWidget(this);
    m_titleWidget->setFixedHeight(kTitleHeight);
    const RoomFrame::TitleStrip strip = RoomFrame::buildTitleStrip(m_titleWidget, QMargins(12, 0, 6, 0), 6);
    m_titleLabel = strip.label;
    m_titleBtnLayout = strip.buttons;

    m_closeBtn = addTitleButton(ActionImages(QStringLiteral(":/images/classroom/button/widget_close.svg"),
        QStringLiteral(":/images/classroom/button/widget_close_hover.svg"),
        QStringLiteral(":/images/classroom/button/widget_close_disabled.svg")));
    m_closeBtn->setAccessibleName(QStringLiteral("close"));
    connect(m_closeBtn, &QToolButton::clicked, this, [this] { onCloseTriggered(); });
}

QToolButton *WidgetInRoom::addTitleButton(const ActionImages &images)
{
    auto *button = new QToolButton(this);
    button->setFixedSize(kTitleHeight, kTitleHeight);
    m_titleBtnLayout->insertWidget(0, button);
    if (!images.normal().isEmpty()) {
        const QString margin = QStringLiteral("%1px %2px %3px %4px")
                                   .arg(kTitleButtonMargin)
                                   .arg(kTitleButtonMargin)
                                   .arg(kTitleButtonMargin)
                                   .arg(kTitleButtonMargin);
        button->setStyleSheet(RoomFrame::titleButtonStyleSheet(images, margin));
    }
    return button;
}

QCheckBox *WidgetInRoom::addTitleCheckBox()
{
    auto *checkBox = new QCheckBox(this);
    m_titleBtnLayout->insertWidget(0, checkBox);
    return checkBox;
}

QWidget *WidgetInRoom::addTitleSeparator()
{
    auto *separator = new QFrame(this);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Plain);
    separator->setFixedSize(1, 10);
    separator->setStyleSheet(QStringLiteral("border:none; background: #1AFFFFFF; margin: 0px 0px 0px 0px;"));
    m_titleBtnLayout->insertWidget(0, separator);
    return separator;
}

void WidgetInRoom::setMoveScope(const QRect &scope)
{
    if (m_moveHandler)
        m_moveHandler->setMoveScope(scope);
}

void WidgetInRoom::setDarkGrayStyle(bool darkGray)
{
    m_darkGrayStyle = darkGray;
}

void WidgetInRoom::setPopup(bool popup)
{
    if (popup) {
        // A window is dragged by the frameless framework; a handler as well
        // would move it twice.
        delete m_moveHandler;
        m_mainLayout->setContentsMargins(kPopupMargins);
        // Frameless at once, as the frameless framework makes it: each change of
        // the flags polishes the whole tree again, style-sheet pictures and all.
        setWindowFlagsKeepingVisibility(
            ((windowFlags() | Qt::Tool) & ~Qt::WindowMaximizeButtonHint) | Qt::FramelessWindowHint);
        FramelessManager::darkWithTitleHeight(this, m_titleWidget->height());
        return;
    }
    // A former pop-up goes back into its parent.
    if ((windowFlags() & Qt::WindowType_Mask) == Qt::Tool)
        setWindowFlagsKeepingVisibility(windowFlags() & ~Qt::WindowType_Mask);
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    m_mainLayout->setContentsMargins(kEmbeddedMargins);
    // One handler only: a second one would double every drag step.
    if (!m_moveHandler)
        m_moveHandler = new QMoveHandler(this, m_titleWidget, false);
}

void WidgetInRoom::setWindowFlagsKeepingVisibility(Qt::WindowFlags flags)
{
    const bool wasVisible = isVisible();
    setWindowFlags(flags);
    if (wasVisible)
        show();
}

void WidgetInRoom::onCloseTriggered()
{
    close();
    emit closed();
}

void WidgetInRoom::paintEvent(QPaintEvent *event)
{
    if (m_noTitle) {
        QStyleOption option;
        option.initFrom(this);
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
        QWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (isWindow()) {
        painter.fillRect(rect(), QColor(QStringLiteral("#2f2f2f")));
        painter.setPen(QColor(QStringLiteral("#3f3f3f")));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    RoomFrame::drawBackground(painter, rect(), m_mainLayout->contentsMargins() + QMargins(1, 1, 1, 1));
}
