#pragma once

#include "kivwidgets_global.h"

#include <QVariant>
#include <QWidget>

#include <vector>

// A title bar that a caller builds and hands to a dialog frame. It reports
// clicks on its elements through signalBtnClicked; what a click means is up
// to whoever hosts the bar.
class KIVWIDGETS_EXPORT ICustomedTitleBar : public QWidget {
    Q_OBJECT

public:
    enum EnBtn {
        BtnClose = 0,
        BtnMax = 1,
        BtnMin = 2,
        BtnIcon = 9,
        BtnText = 10,
    };
    Q_ENUM(EnBtn)

    explicit ICustomedTitleBar(QWidget *parent = nullptr);

    virtual void setVisibility(EnBtn btn, bool visible);

    // An element set is an int mask with bit n standing for the element of value n.
    static int useButtonsLabels(const std::vector<EnBtn> &btns);
    static bool isUseBtn(EnBtn btn, int mask);

signals:
    void signalBtnClicked(ICustomedTitleBar::EnBtn btn, QVariant v);
};
