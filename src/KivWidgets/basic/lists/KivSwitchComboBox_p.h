#pragma once

#include "kivwidgets_global.h"

#include <QComboBox>
#include <QWidget>

class QTimer;

// Dark panel with room for a soft drop shadow on its left, right and bottom.
class KIVWIDGETS_AUTOTEST_EXPORT ShadowWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kShadowMargin = 10;

    ShadowWidget(QWidget *parent, Qt::WindowFlags flags);

    void addWidget(QWidget *widget);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The box of KivSwitchComboBox: its list opens in a ShadowWidget as wide as
// the whole chooser. A press that arrives within 100 ms of the list closing
// only closes it, so a click on the box while the list is up does not reopen it.
class KIVWIDGETS_AUTOTEST_EXPORT InnerComboBox : public QComboBox
{
    Q_OBJECT

public:
    static constexpr int kReopenGuardMs = 100;

    explicit InnerComboBox(QWidget *parent);

    void showPopup() override;
    void hidePopup() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *anchor();
    void setAnchorPopupProperty(bool shown);

    QTimer *m_reopenGuard = nullptr;
    bool m_shown = false;
    ShadowWidget *m_panel = nullptr;
};
