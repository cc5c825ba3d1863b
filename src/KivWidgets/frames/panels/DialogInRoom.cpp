/*
 * Stacks a title strip, a separating line and an initially empty content layout, and paints the
 * frame background behind them. The constructor builds the title strip first, which sets up the
 * label, the button layout and the close button. Later title buttons are inserted into that same
 * layout.
 */
#include "DialogInRoom.h"

#include "KivLogging_p.h"
#include "RoomFrame_p.h"
#include "StraightLine.h"

#include "FramelessManager.h"
#include "StyleSheetFactory.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

namespace {

constexpr int kTitleButtonSize = 22;
constexpr int kTitleButtonMargin = 6;
// The shadow border drawn into the background image around its body.
const QMargins kBackgroundShadow(12, 10, 12, 14);

} // namespace

DialogInRoom::DialogInRoom(QWidget *parent) : QDialog(parent)
{
    setStyleSheet(StyleSheetFactory::classroomStyleSheetInstance()->defaultStyleSheet());
    setContentsMargins(0, 0, 0, 0);

    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(createTitleWidget());
    mainLayout->addWidget(new StraightLine(StraightLine::normalColor, this));
    m_contentLayout.setSpacing(0);
    m_contentLayout.setContentsMargins(0, 0, 0, 0);
    mainLayout->addLayout(&m_contentLayout);
}

// The content layout is a member: it leaves the main layout before QWidget
// deletes the main layout.
DialogInRoom::~DialogInRoom() = default;

QWidget *DialogInRoom::createTitleWidget()
{
    auto *titleWidget = new QWidget(this);
    titleWidget->setFixedHeight(kTitleHeight);
    // Both calls take the same height, so the area that moves the dialog matches the visible
    // strip.
    FramelessManager::darkWithTitleHeight(this, kTitleHeight);
    const RoomFrame::TitleStrip strip = RoomFrame::buildTitleStrip(titleWidget, QMargins(12, 0, 8, 0), 10);
    m_titleLabel = strip.label;
    m_titleBtnLayout = strip.buttons;

    m_closeBtn = new QToolButton(this);
    // The virtual call is resolved at click time, so a subclass override is reached although the
    // connection is made during construction.
    connect(m_closeBtn, &QToolButton::clicked, this, [this] { onCloseTriggered(); });
    addTitleButton(m_closeBtn,
        ActionImages(QStringLiteral(":/images/classroom/button/close_normal.svg"),
            QStringLiteral(":/images/classroom/button/close_hover.svg"),
            QStringLiteral(":/images/classroom/button/close_disabled.svg")));
    return titleWidget;
}

QWidget *DialogInRoom::addTitleButton(QToolButton *button, const ActionImages &images)
{
    if (!button) {
        qCWarning(lcKivFrames) << "[DialogInRoom] addTitleButton: null button";
        return nullptr;
    }
    // The close button goes in first, so inserting at index 0 keeps it rightmost.
    m_titleBtnLayout->insertWidget(0, button);
    button->setFixedSize(kTitleButtonSize, kTitleButtonSize);
    // Margins of 6 on both sides leave 10 of the button's 22 pixels.
    button->setContentsMargins(kTitleButtonMargin, kTitleButtonMargin, kTitleButtonMargin, kTitleButtonMargin);
    // Without a normal image the button keeps the style it came with.
    if (!images.normal().isEmpty())
        button->setStyleSheet(RoomFrame::titleButtonStyleSheet(images, QStringLiteral("%1px").arg(kTitleButtonMargin)));
    return button;
}

void DialogInRoom::onCloseTriggered()
{
    // This sends a close event, so a closeEvent override can still refuse.
    close();
}

void DialogInRoom::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    RoomFrame::drawBackground(painter, rect(), contentsMargins() + QMargins(1, 1, 1, 1), kBackgroundShadow);
}
