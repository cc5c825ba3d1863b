#pragma once

#include "kivwidgets_global.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>

// A push button that mirrors a QAction and triggers it when clicked.
class KIVWIDGETS_EXPORT ActionPushButton : public QPushButton
{
    Q_OBJECT

public:
    enum UpdateFlag {
        UpdateText = 1,
        UpdateIcon = 2,
        UpdateStatusTip = 4,
        UpdateToolTip = 8,
        UpdateEnabled = 16,
        UpdateCheckable = 32,
        UpdateChecked = 64,
    };
    Q_DECLARE_FLAGS(UpdateFlags, UpdateFlag)
    Q_FLAG(UpdateFlags)

    explicit ActionPushButton(QWidget *parent = nullptr);
    ~ActionPushButton() override;

    // The action is not owned; a null action only detaches the old one.
    void setAction(QAction *action);
    QAction *action() const { return m_action; }
    void setUpdateFlags(UpdateFlags flags);
    void setUpdateFlag(UpdateFlag flag, bool on);
    UpdateFlags updateFlags() const { return m_flags; }

public slots:
    void updateButtonStatusFromAction();

private:
    QPointer<QAction> m_action;
    UpdateFlags m_flags = UpdateFlags(
        UpdateText | UpdateIcon | UpdateStatusTip | UpdateToolTip | UpdateEnabled | UpdateCheckable | UpdateChecked);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ActionPushButton::UpdateFlags)
