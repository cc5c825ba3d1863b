#include "DeleteAgentConfirmDialog.h"

#include "AgentListItemWidget.h"
#include "AgentListPopup.h"
#include "basic/TrId.h"
#include "frames/leaves/NinePatch_p.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace {

const char kCancelSheet[] = "QPushButton {  background: rgba(26, 26, 26, 0.05);  color: #1A1A1A;  font-size: 14px;  "
                            "font-weight: 500;  border: none;  border-radius: 22px;  padding: 12px 16px;}"
                            "QPushButton:hover {  background: rgba(26, 26, 26, 0.1);}"
                            "QPushButton:pressed {  background: rgba(26, 26, 26, 0.15);}";
const char kDeleteSheet[] = "QPushButton {  background: #F04438;  color: white;  font-size: 14px;  font-weight: 500;  "
                            "border: none;  border-radius: 22px;  padding: 12px 16px;}"
                            "QPushButton:hover {  background: #D92D20;}"
                            "QPushButton:pressed {  background: #B42318;}";

QWidget *paddedBar(QWidget *card, QLayout **layout, int paddingV)
{
    auto *bar = new QWidget(card);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(
        DeleteAgentConfirmDialog::kContentPaddingH, paddingV, DeleteAgentConfirmDialog::kContentPaddingH, paddingV);
    *layout = row;
    return bar;
}

QPushButton *answerButton(QWidget *parent, const QString &text, const char *sheet)
{
    auto *button = new QPushButton(text, parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QString::fromLatin1(sheet));
    QFont font;
    font.setPixelSize(14);
    font.setWeight(QFont::Medium);
    const int advance = QFontMetrics(font).horizontalAdvance(text) + 2 * DeleteAgentConfirmDialog::kButtonPaddingH;
    button->setMinimumWidth(qMax(DeleteAgentConfirmDialog::kMinButtonWidth, advance));
    button->setFixedHeight(44);
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    return button;
}

} // namespace

DeleteAgentConfirmDialog::DeleteAgentConfirmDialog(QWidget *parent) : QWidget(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_background = QPixmap(QStringLiteral(":/agentlist/images/agentlist/delete_agent_confirm_bg.png"));
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setupUi();
}

DeleteAgentConfirmDialog::~DeleteAgentConfirmDialog() = default;

void DeleteAgentConfirmDialog::setupUi()
{
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(kShadowLeft, kShadowTop, kShadowRight, kShadowBottom);
    auto *card = new QWidget(this);
    card->setStyleSheet(QStringLiteral("background: transparent;"));
    outer->addWidget(card);
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setSpacing(0);
    cardLayout->setContentsMargins(0, 0, 0, 0);

    QLayout *titleLayout = nullptr;
    QWidget *titleBar = paddedBar(card, &titleLayout, kTitleBarPaddingV);
    titleLayout->setSpacing(0);
    m_titleLabel = new QLabel(trId("ID_AgentDeleteConfirmTitle"), titleBar);
    m_titleLabel->setStyleSheet(
        QStringLiteral("font-size: 16px; font-weight: 500; color: #1A1A1A; background: transparent;"));
    m_closeBtn = new QPushButton(titleBar);
    m_closeBtn->setFixedSize(kCloseBtnSize, kCloseBtnSize);
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    m_closeBtn->setIcon(QIcon(agentListIcon(QStringLiteral(":/agentlist/images/agentlist/delete_agent_close.svg"))));
    m_closeBtn->setIconSize(QSize(24, 24));
    m_closeBtn->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; padding: 0; }"));
    titleLayout->addWidget(m_titleLabel);
    static_cast<QHBoxLayout *>(titleLayout)->addStretch();
    titleLayout->addWidget(m_closeBtn);
    cardLayout->addWidget(titleBar);

    QLayout *textLayout = nullptr;
    QWidget *textArea = paddedBar(card, &textLayout, kContentPaddingV);
    m_contentLabel = new QLabel(trId("ID_AgentDeleteConfirmContent"), textArea);
    m_contentLabel->setWordWrap(true);
    m_contentLabel->setStyleSheet(
        QStringLiteral("font-size: 14px; color: #1A1A1A; background: transparent; line-height: 22px;"));
    m_contentLabel->setMinimumWidth(10);
    textLayout->addWidget(m_contentLabel);
    cardLayout->addWidget(textArea);
    cardLayout->addStretch();

    QLayout *buttonLayout = nullptr;
    QWidget *buttonBar = paddedBar(card, &buttonLayout, kButtonBarPaddingV);
    buttonLayout->setSpacing(kButtonSpacing);
    m_cancelBtn = answerButton(buttonBar, trId("ID_Cancel"), kCancelSheet);
    m_deleteBtn = answerButton(buttonBar, trId("ID_Delete"), kDeleteSheet);
    static_cast<QHBoxLayout *>(buttonLayout)->addStretch();
    buttonLayout->addWidget(m_cancelBtn);
    buttonLayout->addWidget(m_deleteBtn);
    cardLayout->addWidget(buttonBar);

    setFixedSize(kContentWidth + kShadowLeft + kShadowRight, kMinTotalHeight);

    const auto answer = [this](void (DeleteAgentConfirmDialog::*signal)()) {
        return [this, signal] {
            hide();
            emit(this->*signal)();
        };
    };
    connect(m_closeBtn, &QPushButton::clicked, this, answer(&DeleteAgentConfirmDialog::cancelled));
    connect(m_cancelBtn, &QPushButton::clicked, this, answer(&DeleteAgentConfirmDialog::cancelled));
    connect(m_deleteBtn, &QPushButton::clicked, this, answer(&DeleteAgentConfirmDialog::confirmed));
}

void DeleteAgentConfirmDialog::showCentered(QWidget *owner)
{
    adjustSize();
    if (!windowHandle())
        create();
    QPoint centre;
    if (owner) {
        const QRect geometry = owner->geometry();
        centre = owner->mapToGlobal(geometry.center() - geometry.topLeft());
    } else if (QScreen *primary = QGuiApplication::primaryScreen()) {
        centre = primary->availableGeometry().center();
    }
    const QPoint start(centre.x() - width() / 2, centre.y() - height() / 2);
    QScreen *screen = QGuiApplication::screenAt(centre);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (windowHandle() && screen)
        windowHandle()->setScreen(screen);
    move(screen ? clampedIntoArea(start, size(), screen->availableGeometry()) : start);
    show();
    raise();
}

void DeleteAgentConfirmDialog::paintEvent(QPaintEvent *)
{
    if (m_background.isNull())
        return;
    QPainter painter(this);
    drawNinePatch(painter, rect(), QMargins(kSliceLeft, kSliceTop, kSliceRight, kSliceBottom), m_background);
}
