#pragma once

#include "kivwidgets_global.h"

#include <QLabel>

// One tab of KivTabBar. Style sheets select on the object name "tab" and on
// the dynamic property "Checked".
class KIVWIDGETS_AUTOTEST_EXPORT KivTabBarPannel : public QLabel
{
    Q_OBJECT

public:
    KivTabBarPannel(QWidget *parent, int fontSize);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend class KivTabBar;
    void setChecked(bool checked);
    void repolish();
    void applyFont();

    bool m_checked = false;
    int m_fontSize;
};
