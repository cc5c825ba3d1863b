/*
 * Copies an action's state to the button whenever the action changes, and turns a click into the
 * action's trigger(). The action is held weakly: once it is deleted, updates do nothing and the
 * button keeps what it last showed.
 */
#include "basic/buttons/ActionPushButton.h"

#include <QAction>

ActionPushButton::ActionPushButton(QWidget *parent) : QPushButton(parent) { }

ActionPushButton::~ActionPushButton() = default;

void ActionPushButton::setAction(QAction *action)
{
    // Without this, a click would still trigger the previous action, and setting the same action
    // twice would trigger it twice.
    if (m_action) {
        disconnect(m_action, &QAction::changed, this, &ActionPushButton::updateButtonStatusFromAction);
        disconnect(this, &QPushButton::clicked, m_action, &QAction::trigger);
    }
    m_action = action;
    if (!m_action)
        return;
    updateButtonStatusFromAction();
    connect(m_action, &QAction::changed, this, &ActionPushButton::updateButtonStatusFromAction);
    connect(this, &QPushButton::clicked, m_action, &QAction::trigger);
}

void ActionPushButton::setUpdateFlags(UpdateFlags flags)
{
    m_flags = flags;
    updateButtonStatusFromAction();
}

void ActionPushButton::setUpdateFlag(UpdateFlag flag, bool on)
{
    m_flags.setFlag(flag, on);
    updateButtonStatusFromAction();
}

void ActionPushButton::updateButtonStatusFromAction()
{
    if (!m_action)
        return;
    if (m_flags & UpdateText)
        setText(m_action->text());
    if (m_flags & UpdateIcon)
        setIcon(m_action->icon());
    if (m_flags & UpdateStatusTip)
        setStatusTip(m_action->statusTip());
    if (m_flags & UpdateToolTip)
        setToolTip(m_action->toolTip());
    if (m_flags & UpdateEnabled)
        setEnabled(m_action->isEnabled());
    // Must precede the checked state, since setChecked has no effect on a button that is not
    // checkable.
    if (m_flags & UpdateCheckable)
        setCheckable(m_action->isCheckable());
    if (m_flags & UpdateChecked)
        setChecked(m_action->isChecked());
}
