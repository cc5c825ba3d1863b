/*
 * Shows an icon and a text in two child labels instead of the tool button's own, and renders the
 * icon again whenever the enabled state changes.
 */
#include "basic/buttons/KivIconButton.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int kIconSide = 16;

} // namespace

KivIconButton::KivIconButton(QWidget *parent)
    : QToolButton(parent), m_iconLabel(new QLabel(this)), m_textLabel(new QLabel(this))
{
    m_iconLabel->setFixedSize(kIconSide, kIconSide);
    m_textLabel->setFixedHeight(kIconSide);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // This stretch and the one at the end share the spare width, which keeps the pair centred.
    layout->addStretch();
    layout->addWidget(m_iconLabel);
    layout->addWidget(m_textLabel);
    layout->addStretch();
}

KivIconButton::~KivIconButton() = default;

// The picture is not scaled: the label stays 16 x 16 whatever the file's size.
void KivIconButton::setIconImage(const QString &path)
{
    m_iconLabel->setPixmap(QPixmap(path));
}

// Like setIcon(), this hides a non-virtual base method, so a call through a QAbstractButton
// pointer does not reach the labels.
void KivIconButton::setText(const QString &text)
{
    m_textLabel->setText(text);
    m_textLabel->adjustSize();
}

void KivIconButton::setIcon(const QIcon &icon)
{
    m_icon = icon;
    showIcon();
}

void KivIconButton::showIcon()
{
    m_iconLabel->setPixmap(
        m_icon.pixmap(m_iconLabel->size(), isEnabled() ? QIcon::Normal : QIcon::Disabled, QIcon::Off));
}

void KivIconButton::changeEvent(QEvent *event)
{
    QToolButton::changeEvent(event);
    // Also arrives when a parent widget is enabled or disabled.
    if (event->type() == QEvent::EnabledChange)
        showIcon();
}
