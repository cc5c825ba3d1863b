/*
 * Draws one row of the agent list and turns mouse input into clicked and deleteRequested. The
 * child widgets mainly supply geometry and the name text; avatar, hover background and delete icon
 * are painted by the row in paintEvent, so state changes end in update(). Enter, leave and the
 * long-press timer all go through setHovered, which also decides whether the delete button shows.
 * m_pressed and m_longPressed carry a press from mousePressEvent to mouseReleaseEvent, where it
 * counts as a click or not.
 */
#include "AgentListItemWidget.h"
#include "ui_AgentListItemWidget.h"

#include "basic/PictureCache_p.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolButton>

QPixmap agentListIcon(const QString &path)
{
    constexpr qreal kIconRatio = 2.0;
    const QSize iconSize(24, 24);
    // Every row draws the same few icons: each is rendered once per process.
    const QPixmap icon = PictureCache::svg(path, iconSize, kIconRatio);
    if (!icon.isNull())
        return icon;
    // An icon that cannot be rendered is replaced by a transparent one of the same size, so
    // callers always get a pixmap they can draw and lay out.
    QPixmap blank(iconSize * kIconRatio);
    blank.fill(Qt::transparent);
    blank.setDevicePixelRatio(kIconRatio);
    return blank;
}

// The name is stored and setupUi run before updateElidedText, which reads both.
AgentListItemWidget::AgentListItemWidget(const QString &agentId, const QString &name, QWidget *parent)
    : QWidget(parent), m_agentId(agentId), m_ui(std::make_unique<Ui::AgentListItemWidget>()),
      m_longPressTimer(new QTimer(this))
{
    setFixedHeight(kItemHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    m_agentName = name;
    m_ui->setupUi(this);
    // Lets mouse events on the picture through to the row; otherwise the label would take them.
    // The name label gets the same below.
    m_ui->avatarLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont font = m_ui->nameLabel->font();
    font.setPixelSize(14);
    m_ui->nameLabel->setFont(font);
    m_ui->nameLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ui->deleteButton->hide();
    connect(m_ui->deleteButton, &QToolButton::clicked, this, &AgentListItemWidget::onDeleteClicked);
    updateElidedText();
    m_longPressTimer->setSingleShot(true);
    m_longPressTimer->setInterval(kLongPressMsec);
    connect(m_longPressTimer, &QTimer::timeout, this, &AgentListItemWidget::onLongPressTimeout);
    m_placeholder = agentListIcon(QStringLiteral(":/agentlist/images/agentlist/agent_placeholder.svg"));
    m_deleteNormal = agentListIcon(QStringLiteral(":/agentlist/images/agentlist/delete_normal.svg"));
    m_deleteHover = agentListIcon(QStringLiteral(":/agentlist/images/agentlist/delete_hover.svg"));
    // Entering and leaving the button are events of the button, not of the row. The filter lets
    // the row follow them, as it paints the button's icon.
    m_ui->deleteButton->installEventFilter(this);
}

// Defined here because the header only declares the Ui class, and unique_ptr needs the full type
// to delete it.
AgentListItemWidget::~AgentListItemWidget() = default;

QString AgentListItemWidget::agentName() const
{
    return m_ui->nameLabel ? m_ui->nameLabel->text() : QString();
}

void AgentListItemWidget::setAvatar(const QPixmap &avatar)
{
    m_avatar = avatar;
    m_ui->avatarLabel->update();
    // The row paints the avatar over the label's area, so the row itself has to be repainted.
    update();
}

void AgentListItemWidget::setAgentName(const QString &name)
{
    m_agentName = name;
    updateElidedText();
}

// Hides the button at once; from then on updateDeleteButtonVisibility leaves it alone and a long
// press has no effect.
void AgentListItemWidget::setIsAddEntry(bool addEntry)
{
    m_isAddEntry = addEntry;
    m_ui->deleteButton->hide();
}

void AgentListItemWidget::setDeletable(bool deletable)
{
    m_deletable = deletable;
    updateDeleteButtonVisibility();
}

void AgentListItemWidget::updateElidedText()
{
    if (!m_ui->nameLabel || m_agentName.isEmpty())
        return;
    // Room for the delete button is kept even while it is hidden, so the name does not change its
    // cut on hover. At width 300 this leaves 300 - 48 - 32 = 220 pixels, or 252 for the add entry.
    const int available
        = width() - (2 * kHPadding + kAvatarSize + kSpacing) - (m_isAddEntry ? 0 : kDeleteBtnSize + kSpacing);
    // Always cuts from the full name in m_agentName, never from the label's text, so a row that
    // grows wider gets its letters back.
    if (available > 0)
        m_ui->nameLabel->setText(m_ui->nameLabel->fontMetrics().elidedText(m_agentName, Qt::ElideRight, available));
}

void AgentListItemWidget::setHovered(bool hovered)
{
    // Several events can report the same state; leaving early saves a repaint.
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    updateDeleteButtonVisibility();
    update();
}

void AgentListItemWidget::updateDeleteButtonVisibility()
{
    if (!m_ui->deleteButton || m_isAddEntry)
        return;
    m_ui->deleteButton->setVisible(m_hovered && m_deletable);
}

bool AgentListItemWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->deleteButton) {
        if (event->type() == QEvent::Enter) {
            m_deleteHovered = true;
            update();
        } else if (event->type() == QEvent::Leave) {
            m_deleteHovered = false;
            update();
        }
    }
    // The filter only watches: the event goes on to the button, which still needs it for its own
    // clicks.
    return QWidget::eventFilter(watched, event);
}

void AgentListItemWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        // Cleared on each press, so an earlier long press does not swallow this click.
        m_longPressed = false;
        m_longPressTimer->start();
    }
    QWidget::mousePressEvent(event);
}

void AgentListItemWidget::onLongPressTimeout()
{
    if (m_pressed && !m_isAddEntry) {
        // Marks the press as used up: the release that follows is no click. The add entry never
        // gets here, so holding it for long still clicks on release.
        m_longPressed = true;
        setHovered(true);
    }
}

void AgentListItemWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // Stopped first, so a short press cannot turn into a long one after the button is up.
    m_longPressTimer->stop();
    // A click needs a press that began on this row, was not held for 500 ms and ends inside the
    // row but off the delete button. Slots must not delete the row directly, since m_pressed is
    // written after the signal; deleteLater is fine.
    if (event->button() == Qt::LeftButton && m_pressed && !m_longPressed && rect().contains(event->pos())
        && !m_ui->deleteButton->geometry().contains(event->pos()))
        emit clicked(m_agentId);
    m_pressed = false;
    QWidget::mouseReleaseEvent(event);
}

void AgentListItemWidget::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    setHovered(true);
}

void AgentListItemWidget::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setHovered(false);
    // Forgets the press when the pointer leaves, so a later release does not click and the timer
    // does not fire.
    m_pressed = false;
    m_longPressTimer->stop();
}

void AgentListItemWidget::onDeleteClicked()
{
    emit deleteRequested(m_agentId);
}

void AgentListItemWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_hovered) {
        painter.setPen(Qt::NoPen);
        // Alpha 8 of 255, about 3 percent: a faint tint over whatever lies behind the row.
        painter.setBrush(QColor(26, 26, 26, 8));
        painter.drawRoundedRect(rect(), kBorderRadius, kBorderRadius);
    }
    if (m_ui->avatarLabel) {
        const QPixmap &avatar = m_avatar.isNull() ? m_placeholder : m_avatar;
        if (!avatar.isNull()) {
            // Save and restore keep the round clip to the avatar; without them it would also cut
            // off the delete icon drawn below.
            painter.save();
            QPainterPath clip;
            clip.addEllipse(QRectF(m_ui->avatarLabel->geometry()));
            painter.setClipPath(clip, Qt::ReplaceClip);
            painter.drawPixmap(m_ui->avatarLabel->geometry(), avatar);
            painter.restore();
        }
    }
    // Child widgets paint after their parent, so this icon lies beneath whatever the button draws
    // itself.
    if (m_ui->deleteButton && m_ui->deleteButton->isVisible()) {
        const QPixmap &icon = m_deleteHovered ? m_deleteHover : m_deleteNormal;
        if (!icon.isNull())
            painter.drawPixmap(m_ui->deleteButton->geometry(), icon);
    }
    painter.end();
    QWidget::paintEvent(event);
}

void AgentListItemWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateElidedText();
}
