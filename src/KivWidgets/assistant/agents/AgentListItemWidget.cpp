#include "AgentListItemWidget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTimer>
#include <QToolButton>

QPixmap agentListIcon(const QString &path)
{
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    pixmap.setDevicePixelRatio(2.0);
    return pixmap;
}

AgentListItemWidget::AgentListItemWidget(const QString &agentId, const QString &name, QWidget *parent)
    : QWidget(parent), m_agentId(agentId), m_longPressTimer(new QTimer(this))
{
    setFixedHeight(kItemHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    m_agentName = name;
    setupUi();
    updateElidedText();
    m_longPressTimer->setSingleShot(true);
    m_longPressTimer->setInterval(kLongPressMsec);
    connect(m_longPressTimer, &QTimer::timeout, this, &AgentListItemWidget::onLongPressTimeout);
    m_placeholder = agentListIcon(QStringLiteral(":/agentlist/images/agentlist/agent_placeholder.svg"));
    m_deleteNormal = agentListIcon(QStringLiteral(":/agentlist/images/agentlist/delete_normal.svg"));
    m_deleteHover = agentListIcon(QStringLiteral(":/agentlist/images/agentlist/delete_hover.svg"));
    m_deleteBtn->installEventFilter(this);
}

AgentListItemWidget::~AgentListItemWidget() = default;

void AgentListItemWidget::setupUi()
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(kHPadding, kVPadding, kHPadding, kVPadding);
    layout->setSpacing(kSpacing);
    m_avatarLabel = new QLabel(this);
    m_avatarLabel->setFixedSize(kAvatarSize, kAvatarSize);
    m_avatarLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_nameLabel = new QLabel(this);
    m_nameLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_nameLabel->setMinimumWidth(0);
    QFont font = m_nameLabel->font();
    font.setPixelSize(14);
    m_nameLabel->setFont(font);
    m_nameLabel->setStyleSheet(QStringLiteral("color: #1A1A1A; background: transparent;"));
    m_nameLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_deleteBtn = new QToolButton(this);
    m_deleteBtn->setFixedSize(kDeleteBtnSize, kDeleteBtnSize);
    m_deleteBtn->setAutoRaise(true);
    m_deleteBtn->setCursor(Qt::PointingHandCursor);
    m_deleteBtn->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    m_deleteBtn->hide();
    connect(m_deleteBtn, &QToolButton::clicked, this, &AgentListItemWidget::onDeleteClicked);
    layout->addWidget(m_avatarLabel);
    layout->addWidget(m_nameLabel);
    layout->addWidget(m_deleteBtn);
}

QString AgentListItemWidget::agentName() const
{
    return m_nameLabel ? m_nameLabel->text() : QString();
}

void AgentListItemWidget::setAvatar(const QPixmap &avatar)
{
    m_avatar = avatar;
    m_avatarLabel->update();
    update();
}

void AgentListItemWidget::setAgentName(const QString &name)
{
    m_agentName = name;
    updateElidedText();
}

void AgentListItemWidget::setIsAddEntry(bool addEntry)
{
    m_isAddEntry = addEntry;
    m_deleteBtn->hide();
}

void AgentListItemWidget::setDeletable(bool deletable)
{
    m_deletable = deletable;
    updateDeleteButtonVisibility();
}

void AgentListItemWidget::updateElidedText()
{
    if (!m_nameLabel || m_agentName.isEmpty())
        return;
    const int available
        = width() - (2 * kHPadding + kAvatarSize + kSpacing) - (m_isAddEntry ? 0 : kDeleteBtnSize + kSpacing);
    if (available > 0)
        m_nameLabel->setText(m_nameLabel->fontMetrics().elidedText(m_agentName, Qt::ElideRight, available));
}

void AgentListItemWidget::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    updateDeleteButtonVisibility();
    update();
}

void AgentListItemWidget::updateDeleteButtonVisibility()
{
    if (!m_deleteBtn || m_isAddEntry)
        return;
    m_deleteBtn->setVisible(m_hovered && m_deletable);
}

bool AgentListItemWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_deleteBtn) {
        if (event->type() == QEvent::Enter) {
            m_deleteHovered = true;
            update();
        } else if (event->type() == QEvent::Leave) {
            m_deleteHovered = false;
            update();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AgentListItemWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_longPressed = false;
        m_longPressTimer->start();
    }
    QWidget::mousePressEvent(event);
}

void AgentListItemWidget::onLongPressTimeout()
{
    if (m_pressed && !m_isAddEntry) {
        m_longPressed = true;
        setHovered(true);
    }
}

void AgentListItemWidget::mouseReleaseEvent(QMouseEvent *event)
{
    m_longPressTimer->stop();
    if (event->button() == Qt::LeftButton && m_pressed && !m_longPressed && rect().contains(event->pos())
        && !m_deleteBtn->geometry().contains(event->pos()))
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
        painter.setBrush(QColor(26, 26, 26, 8));
        painter.drawRoundedRect(rect(), kBorderRadius, kBorderRadius);
    }
    if (m_avatarLabel) {
        const QPixmap &avatar = m_avatar.isNull() ? m_placeholder : m_avatar;
        if (!avatar.isNull()) {
            painter.save();
            QPainterPath clip;
            clip.addEllipse(QRectF(m_avatarLabel->geometry()));
            painter.setClipPath(clip, Qt::ReplaceClip);
            painter.drawPixmap(m_avatarLabel->geometry(), avatar);
            painter.restore();
        }
    }
    if (m_deleteBtn && m_deleteBtn->isVisible()) {
        const QPixmap &icon = m_deleteHovered ? m_deleteHover : m_deleteNormal;
        if (!icon.isNull())
            painter.drawPixmap(m_deleteBtn->geometry(), icon);
    }
    painter.end();
    QWidget::paintEvent(event);
}

void AgentListItemWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateElidedText();
}
