/*
 * Shows the question whether to delete an agent and reports the answer as a signal. The
 * constructor fills in the texts, sizes the buttons and wires them through one shared helper that
 * hides the window before it emits. showCentered then places the dialog over its owner and returns
 * at once, so the caller gets the answer from confirmed or cancelled, not from a return value.
 */
#include "DeleteAgentConfirmDialog.h"
#include "ui_DeleteAgentConfirmDialog.h"

#include "AgentListItemWidget.h"
#include "AgentListPopup.h"
#include "basic/TrId.h"
#include "frames/leaves/NinePatch_p.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace {

// The button fits its text in the style sheet's font, never narrower than the least width.
void fitAnswerButton(QPushButton *button)
{
    QFont font;
    font.setPixelSize(14);
    font.setWeight(QFont::Medium);
    // Text 40 pixels wide needs 40 + 2 * 16 = 72 and gets the minimum of 80; text 60 wide gets 92.
    const int advance
        = QFontMetrics(font).horizontalAdvance(button->text()) + 2 * DeleteAgentConfirmDialog::kButtonPaddingH;
    button->setMinimumWidth(qMax(DeleteAgentConfirmDialog::kMinButtonWidth, advance));
    // Makes layouts use the button's real rectangle instead of the one the style reports, so
    // spacing does not vary with the platform style.
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
}

} // namespace

DeleteAgentConfirmDialog::DeleteAgentConfirmDialog(QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::DeleteAgentConfirmDialog>())
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_background = QPixmap(QStringLiteral(":/agentlist/images/agentlist/delete_agent_confirm_bg.png"));
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_ui->setupUi(this);
    m_ui->titleLabel->setText(trId("ID_AgentDeleteConfirmTitle"));
    m_ui->closeButton->setIcon(
        QIcon(agentListIcon(QStringLiteral(":/agentlist/images/agentlist/delete_agent_close.svg"))));
    m_ui->contentLabel->setText(trId("ID_AgentDeleteConfirmContent"));
    m_ui->cancelButton->setText(trId("ID_Cancel"));
    m_ui->deleteButton->setText(trId("ID_Delete"));
    // Called after the texts are set, because the width is measured from them.
    fitAnswerButton(m_ui->cancelButton);
    fitAnswerButton(m_ui->deleteButton);
    setFixedSize(kContentWidth + kShadowLeft + kShadowRight, kMinTotalHeight);

    // Builds a slot for the given signal. Hiding comes first, so a receiver that opens another
    // window does not do so beneath this modal one.
    const auto answer = [this](void (DeleteAgentConfirmDialog::*signal)()) {
        return [this, signal] {
            hide();
            emit(this->*signal)();
        };
    };
    // The close button counts as cancel.
    connect(m_ui->closeButton, &QPushButton::clicked, this, answer(&DeleteAgentConfirmDialog::cancelled));
    connect(m_ui->cancelButton, &QPushButton::clicked, this, answer(&DeleteAgentConfirmDialog::cancelled));
    connect(m_ui->deleteButton, &QPushButton::clicked, this, answer(&DeleteAgentConfirmDialog::confirmed));
}

DeleteAgentConfirmDialog::~DeleteAgentConfirmDialog() = default;

void DeleteAgentConfirmDialog::showCentered(QWidget *owner)
{
    adjustSize();
    if (!windowHandle())
        create();
    QPoint centre;
    if (owner) {
        const QRect geometry = owner->geometry();
        // The difference is the centre in the owner's own coordinates, which mapToGlobal expects.
        // An owner at (100, 50) sized 401 x 301 has its centre at (300, 200), so (200, 150) is
        // mapped.
        centre = owner->mapToGlobal(geometry.center() - geometry.topLeft());
    } else if (QScreen *primary = QGuiApplication::primaryScreen()) {
        centre = primary->availableGeometry().center();
    }
    // The dialog is 392 + 56 + 56 = 504 wide and 298 high, so a centre of (960, 540) puts the
    // corner at (708, 391).
    const QPoint start(centre.x() - width() / 2, centre.y() - height() / 2);
    // Looked up by the centre, not the corner, so an owner near a screen edge keeps the dialog on
    // the screen where its middle lies.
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
    // The window is translucent, so without the picture nothing is painted behind the child
    // widgets.
    if (m_background.isNull())
        return;
    QPainter painter(this);
    drawNinePatch(painter, rect(), QMargins(kSliceLeft, kSliceTop, kSliceRight, kSliceBottom), m_background);
}
