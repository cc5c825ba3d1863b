/*
 * Holds the state of a command and announces changes through signals. The setters for text,
 * tooltip and enabled state share assign, which stays silent when the value is the same, so a slot
 * that writes it back starts no loop. Fields are stored before their signal goes out, so slots
 * read the new state.
 */
#include "KivAction.h"

template <typename T>
void KivAction::assign(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    emit changed();
}

KivAction::KivAction(QObject *parent) : QObject(parent) {}

KivAction::KivAction(const QString &text, QObject *parent) : QObject(parent), m_text(text) {}

QString KivAction::getText() const
{
    return m_text;
}

void KivAction::setText(const QString &text)
{
    assign(m_text, text);
}

QString KivAction::getToolTip() const
{
    return m_toolTip;
}

void KivAction::setToolTip(const QString &toolTip)
{
    assign(m_toolTip, toolTip);
}

QIcon KivAction::getIcon() const
{
    return m_icon;
}

void KivAction::setIcon(const QIcon &icon)
{
    // QIcon has no equality operator, so assign cannot serve here and each call emits changed.
    m_icon = icon;
    emit changed();
}

bool KivAction::isEnabled() const
{
    return m_enabled;
}

void KivAction::setEnabled(bool enabled)
{
    assign(m_enabled, enabled);
}

bool KivAction::isCheckable() const
{
    return m_checkable;
}

void KivAction::setCheckable(bool checkable)
{
    if (m_checkable == checkable)
        return;
    m_checkable = checkable;
    // An action that stops being checkable must not stay checked, so the mark is cleared and
    // reported before changed.
    if (!checkable && m_checked) {
        m_checked = false;
        emit toggled(false);
    }
    emit changed();
}

bool KivAction::isChecked() const
{
    return m_checked;
}

void KivAction::setChecked(bool checked)
{
    if (!m_checkable || m_checked == checked)
        return;
    m_checked = checked;
    emit toggled(checked);
    emit changed();
}

void KivAction::triggerAction(bool checked)
{
    if (!m_enabled)
        return;
    // The state is taken before triggered goes out, so slots see it already applied; an
    // uncheckable action reports false whatever was passed.
    setChecked(checked);
    emit triggered(m_checkable ? m_checked : false);
}
