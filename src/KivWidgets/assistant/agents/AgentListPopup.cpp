/*
 * Runs the agent pop-up: a list of rows, a fixed add entry and a window sized to fit them. m_items
 * holds the listed rows in order and is what findItem and updatePopupSize work from, so addAgent,
 * removeAgent and clearAgents change it first and resize afterwards. Row signals are passed on as
 * the pop-up's own; deleting is merely requested, and the row stays until removeAgent or
 * clearAgents is called. showAt relies on the size already being set when it places the window.
 */
#include "AgentListPopup.h"
#include "ui_AgentListPopup.h"

#include "AgentAvatarManager.h"
#include "AgentListItemWidget.h"
#include "basic/TrId.h"
#include "frames/leaves/NinePatch_p.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QWindow>

namespace {

// Line buttons get no height and page areas no background, so just the rounded handle is seen.
const char kScrollBarSheet[]
    = "QScrollBar:vertical {  width: 4px;  background: transparent;  margin: 0;}"
      "QScrollBar::handle:vertical {  background: #EEEEEE;  min-height: 24px;  border-radius: 2px;}"
      "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {  height: 0;}"
      "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {  background: none;}";

} // namespace

// QRect::right() is the last pixel inside, left + width - 1. In an area 1920 wide from 0 it is
// 1919, so a window 396 wide asked for at x = 1800 moves to 1523.
QPoint clampedIntoArea(const QPoint &point, const QSize &size, const QRect &area)
{
    QPoint p = point;
    if (p.x() + size.width() > area.right())
        p.setX(area.right() - size.width());
    // Comes after the right-edge check so that the left edge wins: a window 2000 wide is first
    // moved to 1919 - 2000 = -81 and then to 0. The vertical pair works the same way.
    if (p.x() < area.left())
        p.setX(area.left());
    if (p.y() + size.height() > area.bottom())
        p.setY(area.bottom() - size.height());
    if (p.y() < area.top())
        p.setY(area.top());
    return p;
}

AgentListPopup::AgentListPopup(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::AgentListPopup>())
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_background = QPixmap(QStringLiteral(":/agentlist/images/agentlist/agentlist_bg.png"));
    // Closing only hides the pop-up, so its owner can show it again with the rows still in place.
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_ui->setupUi(this);
    m_ui->content->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    QScrollBar *bar = m_ui->scrollArea->verticalScrollBar();
    QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    if (fusion) {
        // QWidget::setStyle does not take ownership; with the bar as parent the style is freed
        // together with it.
        fusion->setParent(bar);
        bar->setStyle(fusion);
    }
    bar->setStyleSheet(QString::fromLatin1(kScrollBarSheet));
    m_ui->scrollArea->viewport()->setAutoFillBackground(false);

    // The add entry is not put into m_items, so findItem cannot return it, clearAgents leaves it
    // alone and its height is counted separately.
    m_addEntry = new AgentListItemWidget(QStringLiteral("__add__"), trId("ID_AgentInAgent"), m_ui->content);
    m_addEntry->setAvatar(agentListIcon(QStringLiteral(":/agentlist/images/agentlist/add_agent.svg")));
    m_addEntry->setIsAddEntry(true);
    // The row's id is dropped, as it names no agent. Unlike a click on an agent, this does not
    // hide the pop-up.
    connect(m_addEntry, &AgentListItemWidget::clicked, this, [this] { emit addAgentRequested(); });
    m_ui->contentLayout->addWidget(m_addEntry);
    // Gives the window its size for an empty list, before any agent is added.
    updatePopupSize();
}

AgentListPopup::~AgentListPopup() = default;

AgentListItemWidget *AgentListPopup::findItem(const QString &agentId) const
{
    for (AgentListItemWidget *item : m_items) {
        if (item->agentId() == agentId)
            return item;
    }
    return nullptr;
}

void AgentListPopup::addAgent(
    const QString &agentId, const QString &name, const QString &avatarUrl, const QPixmap &avatar, bool deletable)
{
    if (findItem(agentId))
        return;
    auto *item = new AgentListItemWidget(agentId, name, m_ui->listContainer);
    item->setDeletable(deletable);
    // A pixmap handed over wins and the URL is then not used. With neither, the row keeps its
    // placeholder.
    if (!avatar.isNull()) {
        item->setAvatar(avatar);
    } else if (!avatarUrl.isEmpty()) {
        const QPointer<AgentListItemWidget> row(item);
        // The answer comes after this method has returned, when the row may already be gone; hence
        // the item as receiver and the QPointer in the callback. An empty pixmap leaves the
        // placeholder showing.
        AgentAvatarManager::instance().fetchAvatar(
            avatarUrl, QSize(24, 24), devicePixelRatioF(), item, [row](const QPixmap &pixmap) {
                if (row)
                    row->setAvatar(pixmap);
            });
    }
    connect(item, &AgentListItemWidget::clicked, this, &AgentListPopup::onItemClicked);
    connect(item, &AgentListItemWidget::deleteRequested, this, &AgentListPopup::onItemDeleteRequested);
    // Inserts before the layout's last item, which therefore stays at the end while rows keep the
    // order in which they were added.
    m_ui->listLayout->insertWidget(m_ui->listLayout->count() - 1, item);
    m_items.append(item);
    updatePopupSize();
}

void AgentListPopup::removeAgent(const QString &agentId)
{
    AgentListItemWidget *item = findItem(agentId);
    if (!item)
        return;
    m_items.removeOne(item);
    m_ui->listLayout->removeWidget(item);
    // The call may come from a slot on this row's own deleteRequested signal, so the row must
    // outlive the current event.
    item->deleteLater();
    updatePopupSize();
}

void AgentListPopup::updateAgentAvatar(const QString &agentId, const QPixmap &avatar)
{
    if (AgentListItemWidget *item = findItem(agentId))
        item->setAvatar(avatar);
}

void AgentListPopup::clearAgents()
{
    for (AgentListItemWidget *item : qAsConst(m_items)) {
        m_ui->listLayout->removeWidget(item);
        item->deleteLater();
    }
    // Emptied before the resize, which would otherwise still count the rows that are going away.
    m_items.clear();
    updatePopupSize();
}

// Must run after each change to m_items. Three rows need 3 * 40 + 2 * 4 = 128 pixels. Five need
// 216, are capped at 198 and scroll; the content is then 198 + 4 + 40 + 8 = 250 high and the
// window 250 + 26 + 38 = 314.
void AgentListPopup::updatePopupSize()
{
    int list = 0;
    for (const AgentListItemWidget *item : qAsConst(m_items))
        list += item->height();
    if (m_items.size() >= 2)
        list += kListSpacing * (m_items.size() - 1);
    int scroll = qMin(list, kScrollAreaMaxH);
    if (m_items.isEmpty()) {
        m_ui->scrollArea->hide();
        // An empty list takes neither height nor the gap above the add entry, leaving 40 + 8 = 48
        // for the content.
        scroll = 0;
    } else {
        m_ui->scrollArea->show();
        m_ui->scrollArea->setFixedHeight(scroll);
    }
    const int contentHeight = scroll + (m_items.isEmpty() ? 0 : kContentSpacing) + kAddEntryHeight + 2 * kOuterPadding;
    m_ui->content->setFixedHeight(contentHeight);
    setFixedSize(kContentWidth + kShadowLeft + kShadowRight, contentHeight + kShadowTop + kShadowBottom);
}

void AgentListPopup::showAt(const QPoint &point)
{
    // windowHandle() is null until the native window exists, and setScreen below needs it before
    // the window is shown.
    if (!windowHandle())
        create();
    QScreen *screen = QGuiApplication::screenAt(point);
    // screenAt finds nothing for a point that lies on no screen, such as a gap between two
    // monitors.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (windowHandle() && screen)
        windowHandle()->setScreen(screen);
    // The size includes the shadow margins, so the point is the corner of the shadow, not of the
    // visible panel.
    const QPoint target = screen ? clampedIntoArea(point, size(), screen->availableGeometry()) : point;
    move(target);
    show();
    raise();
}

bool AgentListPopup::event(QEvent *event)
{
    // Hides when another window becomes active; the event still goes on to QWidget.
    if (event->type() == QEvent::WindowDeactivate)
        hide();
    return QWidget::event(event);
}

void AgentListPopup::paintEvent(QPaintEvent *)
{
    if (m_background.isNull())
        return;
    QPainter painter(this);
    // Each slice is the shadow on that side plus 13 pixels, as in 32 + 13 = 45, so a new
    // background picture needs both sets of constants changed together.
    drawNinePatch(painter, rect(), QMargins(kSliceLeft, kSliceTop, kSliceRight, kSliceBottom), m_background);
}

void AgentListPopup::onItemClicked(const QString &agentId)
{
    // Sent before hiding, so slots run while the pop-up is still visible.
    emit agentSelected(agentId);
    hide();
}

void AgentListPopup::onItemDeleteRequested(const QString &agentId)
{
    emit deleteAgentRequested(agentId);
}
